// Makes the site a browser keeps: every file the page loads under a name
// that carries its content's hash (so it is cached for good and a new build
// never meets an old copy), beside a gzip and a brotli copy of whatever
// compresses; the pictures as WebP in one pack; the font cut down to the
// glyphs the game's texts use; the web app manifest with the game's icons; a
// service worker that keeps this version for offline play; the credits.
//
//   node publish.mjs BUILD_DIR ICON_DIR SITE_DIR SOURCE_DIR
//
// BUILD_DIR holds emscripten's page (glimmerix.html, .js, .wasm, .data), the
// font and art/ (tools/artpack); ICON_DIR the icons tools/iconmaker drew.
// The texts whose glyphs the font keeps are the files web/font-texts.txt names.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const HERE = dirname(fileURLToPath(import.meta.url));
const HASH_LENGTH = 12;
// Smaller files gain nothing worth a second request's header from compression.
const MIN_COMPRESSED = 512;
const COMPRESSIBLE = new Set([".html", ".js", ".wasm", ".data", ".ttf", ".json", ".webmanifest", ".svg"]);
// Near-lossless WebP: every pixel within a step or two of the drawing, half the bytes of PNG.
const WEBP_OPTIONS = ["-quiet", "-near_lossless", "60", "-z", "6"];
// The favicon, the home-screen icon Safari asks for, and the manifest's icons,
// which the browser fetches itself (as WebP: a third of the PNG's bytes).
const FAVICON = 32;
const TOUCH_ICON = 180;
const MANIFEST_ICONS = [192, 512];
const THEME = "#120f2a";
const BACKGROUND = "#2a1f5c";

const [buildDir, iconDir, siteDir, sourceDir] = process.argv.slice(2);
if (!sourceDir) {
    console.error("usage: node publish.mjs BUILD_DIR ICON_DIR SITE_DIR SOURCE_DIR");
    process.exit(2);
}

function hashOf(bytes) {
    return createHash("sha256").update(bytes).digest("hex").slice(0, HASH_LENGTH);
}

// Writes a file and its compressed copies where they are smaller.
function write(name, bytes) {
    const file = join(siteDir, name);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, bytes);
    if (!COMPRESSIBLE.has(extname(name)) || bytes.length < MIN_COMPRESSED) {
        return;
    }
    const br = brotliCompressSync(bytes, { params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
    const gz = gzipSync(bytes, { level: 9 });
    if (br.length < bytes.length) {
        writeFileSync(file + ".br", br);
    }
    if (gz.length < bytes.length) {
        writeFileSync(file + ".gz", gz);
    }
}

// The page's files, by their plain names: plain name -> hashed name. The
// service worker keeps them all, and none of the icons beside them.
const assets = {};
function hashedName(plainName, bytes) {
    const ext = extname(plainName);
    const hashed = plainName.slice(0, plainName.length - ext.length) + "." + hashOf(bytes) + ext;
    write(hashed, bytes);
    return hashed;
}
function publish(plainName, bytes) {
    assets[plainName] = hashedName(plainName, bytes);
    return assets[plainName];
}

// Every character of the listed files beside printable ASCII (numbers and
// names the game formats at run time).
function glyphsOfTexts() {
    const chars = new Set();
    for (let c = 0x20; c < 0x7f; ++c) {
        chars.add(String.fromCharCode(c));
    }
    const listed = readFileSync(join(HERE, "font-texts.txt"), "utf8").split("\n")
        .map((line) => line.trim()).filter((line) => line !== "" && !line.startsWith("#"));
    for (const pattern of listed) {
        for (const file of matching(pattern)) {
            for (const c of readFileSync(file, "utf8")) {
                if (c.codePointAt(0) >= 0xa0) {
                    chars.add(c);
                }
            }
        }
    }
    return [...chars].join("");
}

// A folder and a file name with at most one `*` (layouts/*.cpp); a folder
// that does not exist (yet) gives nothing.
function matching(pattern) {
    const folder = join(sourceDir, dirname(pattern));
    const [head, tail = null] = basename(pattern).split("*");
    if (!existsSync(folder)) {
        return [];
    }
    return readdirSync(folder).filter((name) => tail === null ? name === head
        : name.startsWith(head) && name.endsWith(tail) && name.length >= head.length + tail.length)
        .map((name) => join(folder, name));
}

function subsetFont(work) {
    const out = join(work, "font.ttf");
    execFileSync("pyftsubset", [join(buildDir, "glimmerix-font.ttf"), "--text=" + glyphsOfTexts(),
        "--layout-features=*", "--output-file=" + out], { stdio: ["ignore", "ignore", "inherit"] });
    return readFileSync(out);
}

function webp(png, out) {
    execFileSync("cwebp", [...WEBP_OPTIONS, png, "-o", out]);
    return readFileSync(out);
}

// The pictures in catalogue order as WebP files one after the other, and
// where each lies in the pack.
function packPictures(work) {
    const artDir = join(buildDir, "art");
    const { count, scale } = JSON.parse(readFileSync(join(artDir, "pictures.json"), "utf8"));
    const parts = [];
    const pictures = [];
    let offset = 0;
    for (let i = 0; i < count; ++i) {
        const bytes = webp(join(artDir, i + ".png"), join(work, i + ".webp"));
        parts.push(bytes);
        pictures.push([offset, bytes.length]);
        offset += bytes.length;
    }
    return { pack: Buffer.concat(parts), index: { scale, pictures } };
}

function manifest(icons) {
    return JSON.stringify({
        id: "./glimmerix.html",
        name: "Glimmerix",
        short_name: "Glimmerix",
        description: "A match-3 puzzle game: 720 levels, bosses and an endless classic mode.",
        start_url: "./glimmerix.html",
        scope: "./",
        display: "fullscreen",
        display_override: ["fullscreen", "standalone"],
        orientation: "portrait",
        theme_color: THEME,
        background_color: BACKGROUND,
        icons: MANIFEST_ICONS.map((size) => ({
            src: icons[size], sizes: size + "x" + size, type: "image/webp", purpose: "any" })),
    }, null, 2) + "\n";
}

// Emscripten's page with the hashed names: its loader asks Module.locateFile
// for the WebAssembly and the level files.
function page(html, icons) {
    const boot = "<script>var Module = { assets: " + JSON.stringify(assets)
        + ", locateFile(name) { return Module.assets[name] || name; } };</script>\n";
    const head = '<link rel="manifest" href="manifest.webmanifest">\n'
        + '<link rel="icon" type="image/png" sizes="32x32" href="' + icons[FAVICON] + '">\n'
        + '<link rel="apple-touch-icon" href="' + icons[TOUCH_ICON] + '">\n';
    const script = '<script async type="text/javascript" src="glimmerix.js"></script>';
    if (!html.includes(script) || !html.includes("</head>")) {
        throw new Error("the page has no </head> or no script tag for glimmerix.js");
    }
    return html.replace("</head>", head + "</head>")
        .replace(script, boot + script.replace("glimmerix.js", assets["glimmerix.js"]));
}

function main() {
    rmSync(siteDir, { recursive: true, force: true });
    mkdirSync(siteDir, { recursive: true });
    const work = mkdtempSync(join(tmpdir(), "glimmerix-publish-"));
    try {
        for (const name of ["glimmerix.wasm", "glimmerix.data"]) {
            publish(name, readFileSync(join(buildDir, name)));
        }
        publish("glimmerix-font.ttf", subsetFont(work));
        const { pack, index } = packPictures(work);
        publish("pictures.webp-pack", pack);
        publish("pictures.json", Buffer.from(JSON.stringify(index)));
        const iconFile = (size) => join(iconDir, size + "x" + size, "apps", "glimmerix.png");
        const icons = { [FAVICON]: publish("icon.png", readFileSync(iconFile(FAVICON))),
                        [TOUCH_ICON]: hashedName("icon-touch.png", readFileSync(iconFile(TOUCH_ICON))) };
        for (const size of MANIFEST_ICONS) {
            icons[size] = hashedName("icon-" + size + ".webp", webp(iconFile(size), join(work, size + ".webp")));
        }
        // Its paragraphs unwrapped: the panel wraps them to its own width.
        const licence = readFileSync(join(sourceDir, "LICENSE"), "utf8").replace(/&/g, "&amp;").replace(/</g, "&lt;")
            .replace(/([^\n])\n(?!\n)/g, "$1 ");
        publish("credits.html", Buffer.from(readFileSync(join(HERE, "credits.html"), "utf8")
            .replace("{{GLIMMERIX_LICENCE}}", licence.trim())));
        // Last: the script's own name must not change with the names it is told.
        publish("glimmerix.js", readFileSync(join(buildDir, "glimmerix.js")));

        const html = Buffer.from(page(readFileSync(join(buildDir, "glimmerix.html"), "utf8"), icons));
        const manifestBytes = Buffer.from(manifest(icons));
        const version = hashOf(Buffer.concat([html, manifestBytes]));
        const kept = ["./", "glimmerix.html", "manifest.webmanifest", ...Object.values(assets)];
        const worker = readFileSync(join(HERE, "sw.js"), "utf8")
            .replace('"{{VERSION}}"', JSON.stringify(version))
            .replace("[/* {{FILES}} */]", JSON.stringify(kept));
        write("glimmerix.html", html);
        write("manifest.webmanifest", manifestBytes);
        write("sw.js", Buffer.from(worker));
        console.log("publish: version " + version + ", " + kept.length + " files in " + siteDir);
    } finally {
        rmSync(work, { recursive: true, force: true });
    }
}

main();
