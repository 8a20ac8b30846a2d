#pragma once

// Input and output of the reference-length solve of the scale-bar route: two sightings of the
// ends of a bar of known length, each distance carrying the same unknown offset.
struct DistanceOffsetRecord
{
    double referenceLength = 0.0;   // mm
    double currentDistance = 0.0;   // mm, the birdbath distance the tracker holds
    double distance1 = 0.0;         // mm
    double azimuth1 = 0.0;          // deg
    double elevation1 = 0.0;        // deg
    double distance2 = 0.0;         // mm
    double azimuth2 = 0.0;          // deg
    double elevation2 = 0.0;        // deg
    double distanceError = 0.0;     // mm, output: the offset the measured distances carry
    double estimatedDistance = 0.0; // mm, output: the birdbath distance corrected by it
};

// Solves for the offset with which the two measured distances, less the offset, and the angle
// between the two lines of sight reproduce the reference length by the law of cosines.
// 1 when solved (outputs written); 0 when the geometry gives no solution: both sightings on one
// line, a negative discriminant, a length or true distance that is not positive, or a result
// that is not finite (outputs untouched then).
int computeDistanceOffset(DistanceOffsetRecord *r);

// The cosine of the angle between the record's two lines of sight.
double sightCosine(const DistanceOffsetRecord &r);
// The distance between the two sighted points as the measured distances give it (no offset
// taken off), mm.
double sightedLength(const DistanceOffsetRecord &r);
