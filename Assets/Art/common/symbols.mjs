// Icons, signs and lettering. Each is drawn around the origin.
import { createRequire } from 'node:module';

import { gold, white } from './palette.mjs';
import { at, centred, circle, element, face, group, line, path, times, turned } from './svg.mjs';

const { icons } = createRequire(import.meta.url)('@iconify-json/fluent-emoji-flat/icons.json');

/** An icon of the package, in a square of the given side. */
export function icon(name, size) {
    if (!icons[name]) {
        throw new Error(`There is no icon named ${name}.`);
    }
    return at(-size / 2, -size / 2, icons[name].body, size / 32);
}

/** An image that is just an icon. */
export const iconImage = (name, width, height = width) => centred(width, height, icon(name, Math.min(width, height)));

/** One line in the game's font, over a drop shadow. */
export function lettering(text, size, fill, shadow) {
    const style = { fontFamily: 'Lalezar', fontSize: size, textAnchor: 'middle' };
    const baseline = size * 0.26;
    return [
        element('text', { ...style, y: baseline + size * 0.07, fill: shadow }, text),
        element('text', { ...style, y: baseline, fill }, text),
    ];
}

/** Outlines on a grid from -10 to 10. */
const signs = {
    check: 'M-8 0.5L-2.5 6L8 -6',
    cross: 'M-6.5 -6.5L6.5 6.5M6.5 -6.5L-6.5 6.5',
    plus: 'M-7 0H7M0 -7V7',
    minus: 'M-7 0H7',
    back: 'M9 0H-8M-2 -7L-9 0L-2 7',
    play: 'M-4 -6L6 0L-4 6ZM-2 -2V2L2 0Z',
    search: 'M-8.5 -2a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0 -13 0M3.5 3.5L8.5 8.5',
    share: 'M6 -7L-7 0L6 7M4.4 -7a1.6 1.6 0 1 0 0 -.1M-8.6 0a1.6 1.6 0 1 0 0 -.1M4.4 7a1.6 1.6 0 1 0 0 -.1',
};

/** A white sign over a drop shadow in the lip colour of the key that bears it. */
export function sign(name, size, tone) {
    const stroke = (color) => path(signs[name], line(color, 4));
    return at(0, 0, [at(0, 1.4, stroke(tone.lip)), stroke(white)], size / 20);
}

/** A star. By default it is the eight-pointed one of two crossed squares. */
export function star(radius, style, { points = 8, waist = 0.765 } = {}) {
    const corners = times(2 * points, (index) => {
        const angle = (index * Math.PI) / points;
        const reach = index % 2 ? radius * waist : radius;
        return `${(reach * Math.sin(angle)).toFixed(2)} ${(-reach * Math.cos(angle)).toFixed(2)}`;
    });
    return path(`M${corners.join('L')}Z`, { strokeLinejoin: 'round', ...style });
}

export const sparkle = (radius, fill) => star(radius, { fill }, { points: 4, waist: 0.32 });

/** A head and shoulders, 20 units high. */
export const person = (fill) =>
    group({ fill }, circle(0, -5, 4.8), path('M-8.5 8a8.5 7 0 0 1 17 0q0 2 -2 2h-13q-2 0 -2 -2'));

/** Two people, one behind the other. */
export const people = (front, behind) => [at(6, -1.5, person(behind), 0.85), at(-3.5, 0, person(front))];

/** The game's coin, struck with the star. */
export function coin(size) {
    const rays = { waist: 0.55 };
    const drawing = [
        circle(0, 0.7, 11.3, { fill: gold.lip }),
        circle(0, -0.5, 11.3, { fill: face(gold) }),
        circle(0, -0.5, 8.6, { fill: '#e39a00', stroke: '#fff1bd', strokeWidth: 0.7 }),
        at(0, 0.3, star(6.8, { fill: gold.lip }, rays)),
        at(0, -0.5, [star(6.8, { fill: gold.top }, rays), sparkle(3, white)]),
    ];
    return at(0, 0, drawing, size / 24);
}

/** A ring of dots that grow clockwise, for the spinner to turn. */
export function spinnerImage(size, color, ground = []) {
    const dot = (i) =>
        turned(i * 40, circle(0, -size * 0.37, size * (0.05 + i * 0.009), { fill: color, opacity: 0.3 + i * 0.0875 }));
    return centred(size, size, ground, times(9, dot));
}

/** The two images of a tab's icon: dark on the gold bar, and gold in the selected tab's niche. */
export const tabImages = (name, draw) => ({
    [`${name}Off.png`]: centred(28, 28, draw('#733200')),
    [`${name}On.png`]: centred(28, 28, draw(gold.top)),
});
