// Full-screen backgrounds. They keep their proportions and are cropped: a 3:4 screen shows only y 120 to 600.
import { gold, night, turquoise } from './palette.mjs';
import { at, circle, down, ellipse, faded, glow, group, image, line, mirrored, path, rect, times } from './svg.mjs';
import { sparkle, star } from './symbols.mjs';

const [width, height] = [360, 720];

/** Stars that touch at their points, with crosses between them. It fades towards the bottom of the screen. */
function lattice() {
    const tile = [
        star(30, line('#8f9fe8', 1)),
        star(19, line('#8f9fe8', 0.6)),
        star(9, { fill: '#8f9fe8' }, { waist: 0.55 }),
        at(30, 30, sparkle(4, '#8f9fe8')),
    ];
    const row = times(7, (column) => at(column * 60, 0, tile));
    return times(13, (index) => group({ opacity: 0.1 - index * 0.005 }, at(0, index * 60, row)));
}

export const backdropImage = (...scenery) =>
    image(width, height, rect(0, 0, width, height, { fill: down(night.ground, night.deep) }), lattice(), scenery);

/** A soft light behind what matters on the screen. */
export function halo(y, color = turquoise.top) {
    return ellipse(width / 2, y, 230, 230, { fill: glow(faded(color, 0.32), faded(color, 0.1), faded(color, 0)) });
}

export function twinkles() {
    const places = [
        [34, 96, 3],
        [318, 140, 4],
        [52, 176, 4.5],
        [332, 322, 3],
        [30, 392, 2.5],
        [326, 410, 4.5],
        [232, 84, 2.5],
    ];
    return places.map(([x, y, radius]) => at(x, y, sparkle(radius, faded(gold.top, 0.6))));
}

const opening = (x, y, half, tall, fill) =>
    path(
        `M${x - half} ${y}v${-tall}q0 ${-half} ${half} ${-half * 1.6}q${half} ${half * 0.6} ${half} ${half * 1.6}v${tall}Z`,
        { fill },
    );

/** An onion dome on its drum, standing on the origin. */
const dome = (fill) => [
    path('M-24 60V-14C-40 -42 -12 -56 0 -72C12 -56 40 -42 24 -14V60Z', { fill }),
    path('M0 -70V-84', line(fill, 1.5)),
    circle(0, -78, 2.4, { fill }),
];

const minaret = (fill) =>
    path('M-7 60L-5 -84L-9 -90V-95H-4V-108Q-7 -114 0 -124Q7 -114 4 -108V-95H9V-90L5 -84L7 60Z', { fill });

/** A town of domes and minarets, whose walls begin at y. */
export function skyline(y) {
    const [far, near, lamp] = ['#1d3050', '#121628', faded(gold.bottom, 0.5)];
    const half = [
        at(62, -6, dome(far), 0.62),
        at(104, -10, minaret(far), 0.72),
        rect(0, -14, 181, 60, { fill: far }),
        at(140, 4, dome(near), 0.8),
        at(172, 8, minaret(near), 0.95),
        rect(-1, 14, 182, height, { fill: near }),
        times(13, (index) => opening(index * 14 + 7, 15, 4, 1, near)),
        [130, 140, 150].map((x) => opening(x, 6, 2.2, 6, lamp)),
        opening(172, -58, 1.5, 5, lamp),
        times(5, (index) => opening(index * 40 + 20, 130, 13, 56, '#171c32')),
    ];
    return at(width / 2, y, mirrored(0, half));
}
