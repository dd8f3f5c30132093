// Descriptions for the particle emitter. Lengths are content units, times seconds and angles degrees.

export default {
    'fireworks.json': {
        images: ['../Particle/1.png', '../Particle/2.png', '../Particle/3.png', '../Particle/4.png'],
        burstInterval: 0.7,
        burstCount: 22,
        spreadX: 115,
        spreadY: 40,
        speed: [60, 150],
        lifetime: [0.8, 1.4],
        startSize: [12, 24],
        endSize: 3,
        gravity: 70,
        drag: 2,
        spin: 180,
    },
};
