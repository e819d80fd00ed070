// A small static server for the page on localhost (no caching, the right
// type for WebAssembly). Run: node web/serve.mjs DIR [PORT]
import { existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json", ".ttf": "font/ttf",
};

// Resolves with the listening server; port 0 picks a free one.
export function serve(dir, port = 0) {
    const root = resolve(dir);
    const server = createServer((request, response) => {
        let path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
        if (path === "/") {
            path = "/glimmerix.html";
        }
        const file = join(root, path);
        if (!file.startsWith(root + "/") || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                                  "Cache-Control": "no-store" });
        response.end(readFileSync(file));
    });
    return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [dir, port = "8080"] = process.argv.slice(2);
    serve(dir, Number(port)).then((server) => {
        console.log("Glimmerix in the browser: http://localhost:" + server.address().port + "/glimmerix.html");
        console.log("(Ctrl-C stops the server)");
    });
}
