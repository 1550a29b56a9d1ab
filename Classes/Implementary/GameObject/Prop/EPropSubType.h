#pragma once
// A prop row's SubType: which kind of prop it makes. The bulk operations take kPropSubTypeAll for
// every kind.
enum EPropSubType : int {
    kPropSubTypeLively = 1,    // a care tool
    kPropSubTypeCells = 2,     // a clothing category of the wardrobe
    kPropSubTypeGraphics = 3,  // a drawing prop
    kPropSubTypeAll = 4,
};
