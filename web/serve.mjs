// A small static server for the site on localhost, with the headers a real
// host should send: hashed names (name.<hash>.ext) are cached for good, every
// other file is checked again each time (an ETag answers 304 when unchanged);
// a file's brotli or gzip copy goes out when the browser takes it; WebAssembly
// has its own type. Run: node web/serve.mjs DIR [PORT]
import { existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json", ".ttf": "font/ttf",
    ".webmanifest": "application/manifest+json",
};
const HASHED = /\.[0-9a-f]{12}\.[a-z-]+$/;
const FOREVER = "public, max-age=31536000, immutable";
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];

function isFile(file) {
    return existsSync(file) && statSync(file).isFile();
}

// The copy to send: the smallest encoding the browser accepts that exists.
function pick(file, accepted) {
    for (const [encoding, suffix] of ENCODINGS) {
        if (accepted.includes(encoding) && isFile(file + suffix)) {
            return { body: file + suffix, encoding };
        }
    }
    return { body: file, encoding: null };
}

// Resolves with the listening server; port 0 picks a free one. The server
// counts the bytes it sends (server.bytesSent), for the page's figures.
export function serve(dir, port = 0) {
    const root = resolve(dir);
    const server = createServer((request, response) => {
        let path;
        try {
            path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
        } catch {
            response.writeHead(400).end();
            return;
        }
        if (path === "/") {
            path = "/glimmerix.html";
        }
        const file = join(root, path);
        if (!file.startsWith(root + "/") || !isFile(file)) {
            response.writeHead(404).end();
            return;
        }
        const { body, encoding } = pick(file, String(request.headers["accept-encoding"] || ""));
        const stat = statSync(body);
        const tag = '"' + stat.size.toString(16) + "-" + Math.floor(stat.mtimeMs).toString(16) + '"';
        const headers = { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                          "Cache-Control": HASHED.test(file) ? FOREVER : "no-cache",
                          "ETag": tag, "Vary": "Accept-Encoding" };
        if (encoding) {
            headers["Content-Encoding"] = encoding;
        }
        if (request.headers["if-none-match"] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        const bytes = readFileSync(body);
        server.bytesSent += request.method === "HEAD" ? 0 : bytes.length;
        response.writeHead(200, { ...headers, "Content-Length": bytes.length });
        response.end(request.method === "HEAD" ? undefined : bytes);
    });
    server.bytesSent = 0;
    return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [dir, port = "8080"] = process.argv.slice(2);
    serve(dir, Number(port)).then((server) => {
        console.log("Glimmerix in the browser: http://localhost:" + server.address().port + "/glimmerix.html");
        console.log("(Ctrl-C stops the server)");
    });
}
