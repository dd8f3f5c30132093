// Finds the art's modules and lists the files that they declare.
import { readdir } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

/** Pixels per content unit, by file suffix. Each is the largest screen scale that uses it, so none is scaled up. */
const densities = {
    SD: { '': 1.5, '@2x': 3 },
    HD: { '': 1.5, '@2x': 3, '@4x': 6 },
};

/** The paths of the modules in a folder below the root, and in its subfolders. */
async function modulesIn(root, folder) {
    const entries = await readdir(path.join(root, folder), { withFileTypes: true });
    const found = entries.map((entry) => {
        const name = `${folder}/${entry.name}`;
        return entry.isDirectory() ? modulesIn(root, name) : [name].filter(() => name.endsWith('.mjs'));
    });
    return (await Promise.all(found)).flat();
}

/**
 * A picture of the screen's size, an overlay's panel, is also kept at the size at which a screen 1080 pixels wide shows
 * it, so that such a screen's first frame of an overlay need not scale it up. The sharper set's next file serves there.
 */
const widthOfCommonScreens = 1080;
const atScreenSize = { SD: '@1080w' };

function outputsOf(name, declared, quality, screen) {
    if (name.endsWith('.json')) {
        return [{ name, content: JSON.stringify(declared, null, 2) }];
    }
    const wanted = Object.entries(densities[quality]);
    if (atScreenSize[quality] && declared.width === screen.width && declared.height === screen.height) {
        wanted.push([atScreenSize[quality], widthOfCommonScreens / screen.width]);
    }
    return wanted.map(([suffix, density]) => ({
        name: name.replace(/\.png$/, `${suffix}.png`),
        content: declared.svg,
        pixels: { width: Math.round(declared.width * density), height: Math.round(declared.height * density) },
    }));
}

/** Every file as {name, content}. An image's content is its SVG, and it has a size in `pixels`. */
export async function collectOutputs(artFolder, quality) {
    const { screen } = await import(pathToFileURL(path.resolve(artFolder, 'common/frames.mjs')));
    const themes = (await readdir(artFolder)).filter((name) => /^Theme\d+$/.test(name));
    const modules = (await Promise.all(themes.map((theme) => modulesIn(artFolder, theme)))).flat();
    const outputs = [];
    for (const module of modules) {
        const { default: files } = await import(pathToFileURL(path.resolve(artFolder, module)));
        const folder = module.replace(/\.mjs$/, '');
        for (const [name, declared] of Object.entries(files)) {
            outputs.push(...outputsOf(`${folder}/${name}`, declared, quality, screen));
        }
    }
    return outputs;
}
