// The pieces of SVG that all art is written with. A drawing is a string or a nested list of them, back to front.

/** Gradients are defined where they are used, by name; `image` adds the definitions that its drawing refers to. */
const gradientReference = /url\(#(down|glow)((?:-[0-9a-f]{6,8})+)\)/g;

const join = (drawing) => [drawing].flat(Infinity).join('');
const gradient = (kind, colors) => `url(#${kind}${colors.map((color) => color.replace('#', '-')).join('')})`;

/** A fill that runs through the colours from top to bottom. */
export const down = (...colors) => gradient('down', colors);

/** A fill that runs through the colours from the centre outwards. */
export const glow = (...colors) => gradient('glow', colors);

/** The fill of a key's face. */
export const face = (tone) => down(tone.top, tone.bottom);

/** A "#rrggbb" colour at an opacity from 0 to 1. */
export const faded = (color, opacity) =>
    color +
    Math.round(opacity * 255)
        .toString(16)
        .padStart(2, '0');

/** Attributes are given in camel case: `strokeWidth` is written as `stroke-width`. */
export function element(name, attributes, ...children) {
    const written = Object.entries(attributes).map(
        ([key, value]) => ` ${key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}="${value}"`,
    );
    return `<${name}${written.join('')}>${join(children)}</${name}>`;
}

export const group = (style, ...children) => element('g', style, children);
export const path = (d, style) => element('path', { d, ...style });
export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r, ...style });
export const ellipse = (cx, cy, rx, ry, style) => element('ellipse', { cx, cy, rx, ry, ...style });
export const rect = (x, y, width, height, style) => element('rect', { x, y, width, height, ...style });

/** The style of a round-ended outline. */
export const line = (stroke, strokeWidth) => ({
    fill: 'none',
    stroke,
    strokeWidth,
    strokeLinecap: 'round',
    strokeLinejoin: 'round',
});

/** The style of a dotted outline. */
export const beads = (color, size, spacing) => ({ ...line(color, size), strokeDasharray: `0.01 ${spacing}` });

/** Moves a drawing's origin to (x, y), and scales it. */
export const at = (x, y, drawing, scale = 1) => group({ transform: `translate(${x} ${y}) scale(${scale})` }, drawing);

export const turned = (degrees, drawing) => group({ transform: `rotate(${degrees})` }, drawing);

/** A drawing together with its mirror image about the vertical line at x. */
export const mirrored = (x, ...drawing) => [drawing, group({ transform: `matrix(-1 0 0 1 ${2 * x} 0)` }, drawing)];

/** The drawings that `draw` makes of 0 to count - 1. */
export const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index));

function defineGradient([, kind, list]) {
    const colors = list.slice(1).split('-');
    const stops = colors.map((color, i) =>
        element('stop', { offset: i / (colors.length - 1), stopColor: `#${color}` }),
    );
    const id = kind + list;
    return kind === 'down'
        ? element('linearGradient', { id, x2: 0, y2: 1 }, stops)
        : element('radialGradient', { id }, stops);
}

/** Declares an image by the size, in content units, at which it is shown. */
export function image(width, height, ...drawing) {
    const body = join(drawing);
    const gradients = new Set([...body.matchAll(gradientReference)].map(defineGradient));
    const frame = `viewBox="0 0 ${width} ${height}" preserveAspectRatio="none"`;
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" ${frame}><defs>${join([...gradients])}</defs>${body}</svg>`;
    return { width, height, svg };
}

/** Declares an image whose drawing has its origin in the middle. */
export const centred = (width, height, ...drawing) => image(width, height, at(width / 2, height / 2, drawing));
