// Panels, ribbons, bars and the wells that hold values.
import { cream, gold, night, turquoise, white } from './palette.mjs';
import { at, beads, centred, circle, down, face, faded, group, image, line, mirrored, path, rect, times } from './svg.mjs';
import { lettering, sparkle } from './symbols.mjs';

/** A full-screen panel is drawn for a 9:16 screen and stretched to the others, so it holds nothing large and round. */
export const screen = { width: 320, height: 568 };

/** A pointed arch over the whole screen. Its `apex`, `shoulder` and `foot` are fractions of the screen's height. */
export function archImage({ apex, shoulder, foot }, ...content) {
    const middle = screen.width / 2;
    const outline = (inset) => {
        const [left, right] = [8 + inset, screen.width - 8 - inset];
        const [top, bottom] = [apex * screen.height + inset * 1.4, foot * screen.height - inset];
        const spring = shoulder * screen.height + inset * 0.3;
        const [bulge, neck] = [0.72, 0.48].map((part) => spring - (spring - top) * part);
        const corner = 16 - inset;
        return (
            `M${middle} ${top}C${middle + 34} ${neck} ${right} ${bulge} ${right} ${spring}` +
            `V${bottom - corner}q0 ${corner} ${-corner} ${corner}H${left + corner}q${-corner} 0 ${-corner} ${-corner}` +
            `V${spring}C${left} ${bulge} ${middle - 34} ${neck} ${middle} ${top}Z`
        );
    };
    return image(
        screen.width,
        screen.height,
        at(0, 3, path(outline(0), line(faded(night.black, 0.55), 6))),
        path(outline(0), { ...line(face(gold), 2.6), fill: down('#0e8f86', '#0a5c62') }),
        path(outline(4.8), beads('#bff7ee', 2.2, 7)),
        path(outline(8.5), { ...line(gold.bottom, 1), fill: down('#363f6b', night.ground, '#232841') }),
        content,
    );
}

/** A gold rule with a lozenge in its middle, around the origin. */
export const rule = (width) => [
    mirrored(0, path(`M9 -.7L${width / 2} 0L9 .7Z`, { fill: gold.bottom })),
    path('M-6 0L0 -3L6 0L0 3Z', { fill: turquoise.top, stroke: gold.top, strokeWidth: 0.8 }),
];

const lobes = 'M0 -62C8 -48 30 -52 36 -36C58 -38 62 -20 70 -14Q80 -4 96 0Q80 4 70 14C62 20 58 38 36 36C30 52 8 48 0 62';

/** A carpet's medallion, 192 by 124 around the origin, to be read over. Being no circle, it bears stretching. */
export const medallion = (color, opacity) =>
    group(
        { opacity },
        [1, 0.78, 0.3].map((scale) => at(0, 0, mirrored(0, path(lobes, line(color, 2.2 / scale))), scale)),
        at(0, 0, mirrored(0, path(lobes, beads(color, 6, 14))), 0.55),
    );

/** A title on a ribbon. */
export function ribbonImage(text, tone) {
    return centred(
        220,
        46,
        mirrored(
            0,
            path('M74 -10H108L99 6L108 22H74Z', { ...line(gold.lip, 1), fill: down(tone.bottom, tone.lip) }),
            path('M74 15H86L74 22Z', { fill: faded(night.black, 0.7) }),
        ),
        rect(-86, -22, 172, 38, { rx: 6, ...line(face(gold), 1.8), fill: face(tone) }),
        rect(-82.5, -18.5, 165, 31, { rx: 3.5, ...line(faded(white, 0.25), 0.7) }),
        mirrored(0, at(73, -3, sparkle(5, gold.top))),
        at(0, -3, lettering(text, text.length > 14 ? 18 : 21, cream, tone.lip)),
    );
}

/** A dark, gold-edged well for a value. */
export function wellImage(width, height, radius = height / 2) {
    const style = { rx: radius - 0.7, ...line(face(gold), 1.1), fill: down(night.black, night.shade) };
    return image(width, height, rect(0.7, 0.7, width - 1.4, height - 1.4, style));
}

/** The ground of a list's row. It leaves a gap to its neighbours. */
export function rowImage(width, height, radius, fill, edge = faded(white, 0.1)) {
    return image(width, height, rect(0.5, 1.5, width - 1, height - 3, { rx: radius, ...line(edge, 0.8), fill }));
}

export const darkRow = faded(night.black, 0.55);

export const headingRowImage = (width) => rowImage(width, 30, 7, down('#12a596', '#0a746d'), gold.bottom);

/** A band of tiles between two gold lines, 7 units high. */
export function frieze(width, y) {
    const tile = (index) => [
        path(`M${index * 10 + 1.5} 3.5l3.5 -2l3.5 2l-3.5 2Z`, { fill: turquoise.top }),
        circle(index * 10, 3.5, 0.8, { fill: gold.top }),
    ];
    return at(0, y, [
        rect(0, 0, width, 7, { fill: face(gold) }),
        rect(0, 1, width, 5, { fill: '#0b4650' }),
        times(width / 10 + 1, tile),
    ]);
}

/** A bar across the screen. */
export const barImage = (height, ...trim) =>
    image(screen.width, height, rect(0, 0, screen.width, height, { fill: down('#232841', night.deep) }), trim);

export const headerImage = (height) => barImage(height, frieze(screen.width, height - 7));

/** A gold line along a bar. */
export const edging = (y) => rect(0, y, screen.width, 1.6, { fill: face(gold) });

/** The arch of the screens that have a ribbon at 0.14 of their height and a button at 0.83. */
export const tallArchImage = () => archImage({ apex: 0.02, shoulder: 0.15, foot: 0.93 });
