/*
 * Makes particle rows as autoreleased objects, which their table then retains.
 */
#include "Implementary/Data/Static/Particle.h"

Particle *Particle::Create(int id) {
    Particle *particle = new Particle(id);
    particle->autorelease();
    return particle;
}
