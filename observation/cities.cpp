#include "observation/cities.h"

namespace observation {

void OrtsKoordinaten(std::string_view gewaehlt, std::string& name, double& laenge, double& breite) {
  name = std::string(gewaehlt);
  for (const Ort& ort : kOrte) {
    if (ort.name == gewaehlt) {
      laenge = ort.laenge;
      breite = ort.breite;
    }
  }
}

}  // namespace observation
