// GerarChave of every document family over TCP: a field that does not fit
// its place in the key (a negative series, a number or code too long) is
// refused by name instead of a key with a "-" inside or 45 characters.

#include <string>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

class ChaveForaDaFaixa : public CaixaPreta {};

TEST_F(ChaveForaDaFaixa, GerarChaveDeCadaFamilia) {
  auto c = IniciarConectado(IniTCP());
  ASSERT_TRUE(c);
  struct Caso {
    std::string parametros;  // UF, code, model, series, number, emission type (the date and CNPJ follow)
    std::string campo;       // empty: a 44-character key
  };
  const Caso casos[] = {
      {"35,12345678,{M},-1,1,1", "Série -1"},
      {"35,12345678,{M},1000,1,1", "Série 1000"},
      {"35,12345678,{M},1,-1,1", "Número -1"},
      {"35,12345678,{M},1,1000000000,1", "Número 1000000000"},
      {"35,123456789,{M},1,1,1", "Código numérico 123456789"},
      {"35,12345678,{M},1,1,12", "Tipo de emissão 12"},
      {"350,12345678,{M},1,1,1", "UF 350"},
      {"35,99999999,{M},999,999999999,9", ""},
  };
  const std::pair<const char*, const char*> familias[] = {{"NFE", "55"}, {"CTE", "57"}, {"MDFE", "58"}, {"BPE", "63"}};
  for (const auto& [familia, modelo] : familias)
    for (const Caso& caso : casos) {
      std::string parametros = caso.parametros;
      parametros.replace(parametros.find("{M}"), 3, modelo);
      const std::string comando = std::string(familia) + ".GerarChave(" + parametros + ",10/02/2026,11222333000181)";
      const std::string r = Pedir(*c, comando);
      if (caso.campo.empty()) {
        ASSERT_EQ(r.size(), 4 + 44 + 1u) << comando << ": " << r;
        EXPECT_EQ(r.rfind("OK: 35", 0), 0u) << comando << ": " << r;
        EXPECT_EQ(r.find('-'), std::string::npos) << comando << ": " << r;
        continue;
      }
      EXPECT_EQ(r.rfind("ERRO: " + caso.campo + " não cabe na chave de acesso", 0), 0u) << comando << ": " << r;
    }
  // The program still answers after every refusal.
  EXPECT_EQ(Pedir(*c, "CTE.GerarChave(35,12345678,57,1,123,1,15/01/2024 10:30:00,06157250000116)"),
            "OK: 35240106157250000116570010000001231123456781\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
