// Three JSON providers with the same request and one answer object each;
// what differs is the member each address field comes from, kept as data.

#include <nlohmann/json.hpp>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using nlohmann::json;

// A member path: up to three names, the last one the value; empty: not given.
using TCaminho = std::array<const char*, 3>;

struct TMapaJson {
  const char* Classe;
  TZaduZEVWebService WS;
  const char* Caminho;
  TCaminho CEP, Logradouro, Complemento, Bairro, Municipio, UF, IBGE, Longitude, Latitude;
};

constexpr TMapaJson kMapas[] = {
    {"TVozuWSOpenCEP", TZaduZEVWebService::wsOpenCep, "/v1/", {"cep"}, {"logradouro"}, {"complemento"}, {"bairro"},
     {"localidade"}, {"uf"}, {"ibge"}, {}, {}},
    {"TVozuWSBrasilAPI", TZaduZEVWebService::wsBrasilAPI, "/api/cep/v2/", {"cep"}, {"street"}, {"complemento"},
     {"neighborhood"}, {"city"}, {"state"}, {}, {"location", "coordinates", "longitude"},
     {"location", "coordinates", "latitude"}},
    {"TVozuWSCepAwesomeAPI", TZaduZEVWebService::wsCepAwesomeAPI, "/json/", {"cep"}, {"address_name"}, {}, {"district"},
     {"city"}, {"state"}, {"city_ibge"}, {"lng"}, {"lat"}},
};

std::string Valor(const json& o, const TCaminho& c) {
  const json* p = &o;
  for (const char* nome : c) {
    if (!nome) break;
    if (!p->is_object() || !p->contains(nome)) return {};
    p = &(*p)[nome];
  }
  if (p == &o) return {};
  return p->is_string() ? p->get<std::string>() : p->is_null() || p->is_object() ? std::string() : p->dump();
}

class TVozuWSJsonCEP : public TZaduZEVWSClass {
 public:
  TVozuWSJsonCEP(TZaduZEV& owner, const TMapaJson& mapa) : TZaduZEVWSClass(owner), fMapa(&mapa) {
    fUrl = HostCEP(mapa.WS) + mapa.Caminho;
  }
  std::string ClassName() const override { return fMapa->Classe; }

  void BuscarPorCEP(const std::string& cep) override {
    if (cep.empty()) throw EZaduZEVException("CEP é obrigatório e deve ser informado!");
    Owner().HTTPGet(fUrl + vero::foundation::OnlyNumber(cep));
    try {
      const json o = json::parse(vero::foundation::ParseText(Owner().RespHTTP(), true, Owner().RespIsUTF8()));
      // One address whatever the object holds: an answer without members
      // gives one whose fields are all empty.
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = Valor(o, fMapa->CEP);
      e.Logradouro = Valor(o, fMapa->Logradouro);
      e.Complemento = Valor(o, fMapa->Complemento);
      e.Bairro = Valor(o, fMapa->Bairro);
      e.Municipio = Valor(o, fMapa->Municipio);
      e.UF = Valor(o, fMapa->UF);
      e.IBGE_Municipio = Valor(o, fMapa->IBGE);
      e.Longitude = Valor(o, fMapa->Longitude);
      e.Latitude = Valor(o, fMapa->Latitude);
    } catch (const json::exception& e) {
      BuscaEfetuada();
      throw EZaduZEVException(std::string("Resposta inválida do WebService: ") + e.what());
    }
    BuscaEfetuada();
  }

 private:
  const TMapaJson* fMapa;
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSOpenCEP(TZaduZEV& owner) { return std::make_unique<TVozuWSJsonCEP>(owner, kMapas[0]); }
std::unique_ptr<TZaduZEVWSClass> CriarWSBrasilAPI(TZaduZEV& owner) {
  return std::make_unique<TVozuWSJsonCEP>(owner, kMapas[1]);
}
std::unique_ptr<TZaduZEVWSClass> CriarWSCepAwesomeAPI(TZaduZEV& owner) {
  return std::make_unique<TVozuWSJsonCEP>(owner, kMapas[2]);
}

}  // namespace vero::services
