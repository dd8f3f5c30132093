// Renders the art into the asset tree. Only what changed is rendered, and what is no longer declared is removed.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, open, readFile, rm, writeFile } from 'node:fs/promises';
import { availableParallelism } from 'node:os';
import path from 'node:path';
import { parseArgs, promisify } from 'node:util';

import { collectOutputs } from './outputs.mjs';

const { values: options } = parseArgs({
    options: {
        art: { type: 'string' }, // The folder of the themes' modules.
        font: { type: 'string' },
        output: { type: 'string' }, // The asset tree.
        work: { type: 'string' }, // Where the builder keeps its own files.
        quality: { type: 'string' },
        rsvg: { type: 'string' },
        optipng: { type: 'string' },
    },
});
const manifestFile = path.join(options.work, 'manifest.json');
/**
 * Rows stored as they are, with no prediction from their neighbours: such a file is about as small as the renderer's,
 * and the game reads it in half the instructions. Every pixel stays as it was rendered. A picture with an alpha channel
 * is mostly long runs of clear pixels, which the quickest compression level leaves in matches that inflate in half the
 * instructions of the thorough one's, for a file half as large again; an opaque one reads faster at the thorough level.
 */
const encoding = ['-quiet', '-force', '-nb', '-nc', '-np', '-f0', '-zm8', '-zs0'];
const level = { opaque: '-zc9', withAlpha: '-zc1' };
const fontConfigFile = path.resolve(options.work, 'fonts.conf');

/** Shows the renderer the game's font and no other, so that the images are the same on every machine. */
async function writeFontConfig() {
    const escaped = (folder) => path.resolve(folder).replaceAll('&', '&amp;').replaceAll('<', '&lt;');
    const fonts = `<dir>${escaped(path.dirname(options.font))}</dir>`;
    const cache = `<cachedir>${escaped(path.join(options.work, 'font-cache'))}</cachedir>`;
    await writeFile(fontConfigFile, `<fontconfig>${fonts}${cache}</fontconfig>`);
}

/** The hash of what each file was last made from. Without a readable manifest everything is made anew. */
async function readManifest() {
    try {
        return JSON.parse(await readFile(manifestFile, 'utf8'));
    } catch {
        return {};
    }
}

/** From the colour type in the PNG's header, which follows its 8-byte signature and the header's own 8 bytes. */
async function hasAlpha(file) {
    const colourTypeAt = 25;
    const colourTypeHasAlpha = 4;
    const handle = await open(file);
    try {
        const { buffer } = await handle.read(Buffer.alloc(1), 0, 1, colourTypeAt);
        return (buffer[0] & colourTypeHasAlpha) !== 0;
    } finally {
        await handle.close();
    }
}

async function produce({ name, content, pixels }) {
    const file = path.join(options.output, name);
    await mkdir(path.dirname(file), { recursive: true });
    if (!pixels) {
        return writeFile(file, content);
    }
    const size = [`--width=${pixels.width}`, `--height=${pixels.height}`];
    const rendering = promisify(execFile)(options.rsvg, [...size, `--output=${file}`], {
        env: { ...process.env, FONTCONFIG_FILE: fontConfigFile },
    });
    // If the renderer gives up before it has read everything, its own message is the one worth seeing.
    rendering.child.stdin.on('error', () => {});
    rendering.child.stdin.end(content);
    await rendering;
    const compression = (await hasAlpha(file)) ? level.withAlpha : level.opaque;
    return promisify(execFile)(options.optipng, [...encoding, compression, file]);
}

async function forEachInParallel(items, action) {
    const queue = items.values();
    const worker = async () => {
        for (const item of queue) {
            await action(item);
        }
    };
    await Promise.all(Array.from({ length: availableParallelism() }, worker));
}

await mkdir(options.work, { recursive: true });
await writeFontConfig();

const font = await readFile(options.font);
const outputs = [
    { name: 'Fonts/Lalezar-Regular.ttf', content: font },
    ...(await collectOutputs(options.art, options.quality)),
];
const fontHash = createHash('sha256').update(font);
const hashOf = ({ content, pixels }) =>
    fontHash.copy().update(JSON.stringify({ pixels, encoding, level })).update(content).digest('hex');
const wanted = Object.fromEntries(outputs.map((output) => [output.name, hashOf(output)]));
const made = await readManifest();

const stale = Object.keys(made).filter((name) => made[name] !== wanted[name]);
await Promise.all(stale.map((name) => rm(path.join(options.output, name), { force: true })));

const due = outputs.filter(({ name }) => made[name] !== wanted[name] || !existsSync(path.join(options.output, name)));
await forEachInParallel(due, produce);
await writeFile(manifestFile, JSON.stringify(wanted, null, 1));
