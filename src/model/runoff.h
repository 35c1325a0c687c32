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
// Overland: L^0.6 n^0.6 / (18 slope^0.3) h with L in m; channel: 0.62 L n^0.75
// / (A^0.125 slope^0.375) h with L in km and A in km2 (SWAT theoretical
// documentation, time of concentration, after Manning's equation).
double timeOfConcentration(double slopeLength, double slope, double manningN, double areaKm2);

// Share of the day's rain falling in its wettest half hour (alpha_0.5),
// between the published model's bounds 0.02083 (rain spread over the day)
// and 1 - exp(-125 / (R + 5)) (Williams 1995); the project takes the middle
// instead of drawing it from a weather generator.
double halfHourRainShare(double rain);

// Peak runoff rate by the modified rational formula, m3/s: alpha_tc Q A /
// (3.6 tc), Q mm, A km2, tc h, alpha_tc = 1 - exp(2 tc ln(1 - alpha_0.5))
// (SWAT theoretical documentation, peak runoff rate).
double peakRunoffRate(double runoffMm, double areaKm2, double tconc, double halfHourShare);

}  // namespace swat
