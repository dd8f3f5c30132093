// Renders the art into the asset tree. Only what changed is rendered, and what is no longer declared is removed.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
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
 * and the game reads it in half the instructions. Every pixel stays as it was rendered.
 */
const encoding = ['-quiet', '-force', '-nb', '-nc', '-np', '-f0', '-zc9', '-zm8', '-zs0'];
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
    return promisify(execFile)(options.optipng, [...encoding, file]);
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
    fontHash.copy().update(JSON.stringify({ pixels, encoding })).update(content).digest('hex');
const wanted = Object.fromEntries(outputs.map((output) => [output.name, hashOf(output)]));
const made = await readManifest();

const stale = Object.keys(made).filter((name) => made[name] !== wanted[name]);
await Promise.all(stale.map((name) => rm(path.join(options.output, name), { force: true })));

const due = outputs.filter(({ name }) => made[name] !== wanted[name] || !existsSync(path.join(options.output, name)));
await forEachInParallel(due, produce);
await writeFile(manifestFile, JSON.stringify(wanted, null, 1));
