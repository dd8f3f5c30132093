// Whatever can be pressed is a raised key.
import { gold, green, indigo, white } from './palette.mjs';
import { at, centred, down, face, faded, line, rect } from './svg.mjs';
import { sign, star } from './symbols.mjs';

/** A key around the origin, with `emblem` in the middle of its face. */
export function key(width, height, tone, emblem = [], { radius = Math.min(width, height) * 0.3 } = {}) {
    const lip = Math.min(4.5, height * 0.085);
    const tall = height - lip;
    const inset = (by, style) =>
        rect(-width / 2 + by, -height / 2 + by, width - 2 * by, tall - 2 * by, { rx: radius - by, ...style });
    return [
        rect(-width / 2, -height / 2 + lip, width, tall, { rx: radius, fill: tone.lip }),
        inset(0, { fill: face(tone) }),
        inset(1.3, line(down(faded(white, 0.5), faded(white, 0.08)), 0.9)),
        at(0, -lip / 2, emblem),
    ];
}

/** An image that one key fills. */
export const keyImage = (width, height, ...looks) => centred(width, height, key(width - 1, height - 1, ...looks));

export const signKeyImage = (width, height, tone, name) =>
    keyImage(width, height, tone, sign(name, Math.min(width, height) * 0.5, tone));

export const confirmKeyImage = (width, height) => signKeyImage(width, height, green, 'check');

/** A square gold key with a window of another tone. */
export function framedKeyImage(size, emblem, tone = indigo) {
    const [width, height] = [size * 0.84, size * 0.84 - Math.min(4.5, size * 0.085)];
    const style = { rx: size * 0.22, fill: face(tone), stroke: gold.lip, strokeWidth: size * 0.014 };
    return keyImage(size, size, gold, [rect(-width / 2, -height / 2, width, height, style), emblem]);
}

/** A raised star with a gold rim, around the origin. */
export function seal(radius, tone, emblem = []) {
    const rounded = (reach, fill) => star(reach * 0.95, { fill, stroke: fill, strokeWidth: reach * 0.08 });
    const lip = radius * 0.035;
    const front = [
        rounded(radius - lip, face(gold)),
        rounded(radius * 0.84, tone.lip),
        rounded(radius * 0.81, face(tone)),
        star(radius * 0.72, line(faded(white, 0.4), Math.max(0.5, radius * 0.012))),
        emblem,
    ];
    return [at(0, lip, rounded(radius - lip, gold.lip)), at(0, -lip, front)];
}
