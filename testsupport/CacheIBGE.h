#pragma once
// A city-table cache file the tests write where the program reads it: every
// State (with fewer the table would ask the locality API for the list) and
// a few cities, in ascending city code, each State's line before its cities.

#include <string>

namespace vero::testsupport {

inline std::string TextoCacheIBGE() {
  static const char* const kLinhas[] = {
      "11|RO|Rondônia|N|Norte|0|0",          "12|AC|Acre|N|Norte|0|0",
      "13|AM|Amazonas|N|Norte|0|0",          "14|RR|Roraima|N|Norte|0|0",
      "15|PA|Pará|N|Norte|0|0",              "16|AP|Amapá|N|Norte|0|0",
      "17|TO|Tocantins|N|Norte|0|0",         "21|MA|Maranhão|NE|Nordeste|0|0",
      "22|PI|Piauí|NE|Nordeste|0|0",         "23|CE|Ceará|NE|Nordeste|0|0",
      "24|RN|Rio Grande do Norte|NE|Nordeste|0|0", "25|PB|Paraíba|NE|Nordeste|0|0",
      "26|PE|Pernambuco|NE|Nordeste|0|0",    "2611606|Recife|26|PE|218.843|0",
      "27|AL|Alagoas|NE|Nordeste|0|0",       "28|SE|Sergipe|NE|Nordeste|0|0",
      "29|BA|Bahia|NE|Nordeste|0|0",         "31|MG|Minas Gerais|SE|Sudeste|0|0",
      "32|ES|Espírito Santo|SE|Sudeste|0|0", "33|RJ|Rio de Janeiro|SE|Sudeste|0|0",
      "35|SP|São Paulo|SE|Sudeste|0|0",      "3509502|Campinas|35|SP|794.571|0",
      "3550308|São Paulo|35|SP|1521.202|0",  "41|PR|Paraná|S|Sul|0|0",
      "4106902|Curitiba|41|PR|434.892|0",    "42|SC|Santa Catarina|S|Sul|0|0",
      "43|RS|Rio Grande do Sul|S|Sul|0|0",   "50|MS|Mato Grosso do Sul|CO|Centro-Oeste|0|0",
      "51|MT|Mato Grosso|CO|Centro-Oeste|0|0", "52|GO|Goiás|CO|Centro-Oeste|0|0",
      "53|DF|Distrito Federal|CO|Centro-Oeste|0|0",
  };
  std::string texto;
  for (const char* l : kLinhas) texto += std::string(l) + "\n";
  return texto;
}

}  // namespace vero::testsupport
