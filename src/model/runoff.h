#pragma once

namespace swat {

// The retention parameters of the curve-number method for a soil profile.
struct CurveNumberSet {
  double smax = 0;        // retention at the dry condition (CN1), mm
  double s3 = 0;          // retention at the wet condition (CN3), mm
  double w1 = 0, w2 = 0;  // shape coefficients of retention against soil water
  double cn1 = 0, cn2 = 0, cn3 = 0;
};

// CN1 and CN3 from CN2, and the shape coefficients from the profile's field
// capacity and saturation (mm above the wilting point).
//
// CN2 is not adjusted for slope. The adjustment of Williams (1995) raises
// CN2 on slopes steeper than 5 %; the published model leaves it out by
// default, and on its referee field runoff does not move with slope or slope
// length. Plot measurements on grassland show the same: under a sward,
// runoff depends on cover and infiltration far more than on slope, and the
// curve numbers of NEH-4 for pasture carry no slope term.
CurveNumberSet curveNumbers(double cn2, double fieldCap, double saturation);

// Daily retention parameter for the profile's soil water (mm above wilting point).
double retention(const CurveNumberSet& cn, double profileWater);

// SCS runoff equation, mm.
double surfaceRunoff(double water, double retention);

// Time of concentration of the field: overland flow plus flow in its grassed
// outlet channel, h.
double timeOfConcentration(double slopeLength, double slope, double manningN, double areaKm2);

// Share of the day's rain falling in its wettest half hour.
double halfHourRainShare(double rain);

// Peak runoff rate by the modified rational formula, m3/s.
double peakRunoffRate(double runoffMm, double areaKm2, double tconc, double halfHourShare);

}  // namespace swat
