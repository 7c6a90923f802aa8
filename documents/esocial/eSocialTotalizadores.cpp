#include "documents/esocial/eSocialTotalizadores.h"

#include <algorithm>
#include <array>

#include "documents/esocial/vkesS5001.h"
#include "documents/esocial/vkesS5002.h"
#include "documents/esocial/vkesS5003.h"
#include "documents/esocial/vkesS5011.h"
#include "documents/esocial/vkesS5012.h"
#include "documents/esocial/vkesS5013.h"
#include "documents/esocial/vkesS5501.h"
#include "documents/esocial/vkesS5503.h"

namespace vero::documents::esocial {

namespace {

constexpr TCampoTotalizador<TInscricao> kIdeEmpregador[] = {
    CampoTot<TInscricao>("tpInsc", TFormatoCampo::fcTexto, CodigoLido<&TInscricao::tpInsc, StrToTpInsc>()),
    CampoTot<TInscricao>("nrInsc", TFormatoCampo::fcTexto, Membro<&TInscricao::nrInsc>()),
};

// The 16 characters after "/evt/<tag>/", cut at the namespace's closing
// quote; a text without the path gives an empty version, which raises.
TVersaoeSocial VersaoDoTexto(const std::string& xml, std::string_view tag) {
  const std::string caminho = "/evt/" + std::string(tag) + "/";
  const auto p = xml.find(caminho);
  std::string versao = p == std::string::npos ? std::string() : xml.substr(p + caminho.size(), 16);
  const auto aspas = versao.find('"');
  if (aspas != std::string::npos) versao.erase(aspas);
  return StrToVersaoeSocial(versao);
}

struct TLinhaRegistro {
  std::string_view tipo;
  std::shared_ptr<IEventoeSocial> (*fabrica)();
};

constexpr std::array<TLinhaRegistro, 8> kTotalizadores = {{
    {"S5001", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5001::TS5001>()); }},
    {"S5002", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5002::TS5002>()); }},
    {"S5003", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5003::TS5003>()); }},
    {"S5011", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5011::TS5011>()); }},
    {"S5012", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5012::TS5012>()); }},
    {"S5013", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5013::TS5013>()); }},
    {"S5501", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5501::TS5501>()); }},
    {"S5503", [] { return std::shared_ptr<IEventoeSocial>(std::make_shared<s5503::TS5503>()); }},
}};

constexpr TTotalizadorNoTexto kTagsTotalizadores[] = {
    {"S-5001", "evtBasesTrab"}, {"S-5002", "evtIrrfBenef"},    {"S-5003", "evtBasesFGTS"},
    {"S-5011", "evtCS"},        {"S-5012", "evtIrrf"},         {"S-5013", "evtFGTS"},
    {"S-5501", "evtTribProcTrab"}, {"S-5503", "evtFGTSProcTrab"},
};

// Where the tag opens an element ("<evtCS " or "<evtCS>", a prefix allowed)
// or names the namespace path; npos when nowhere.
std::size_t PrimeiraOcorrencia(std::string_view texto, std::string_view tag) {
  const std::size_t primeira = texto.find("/evt/" + std::string(tag) + "/");
  for (std::size_t p = texto.find(tag); p != std::string_view::npos; p = texto.find(tag, p + 1)) {
    const std::size_t fim = p + tag.size();
    if (p == 0 || fim >= texto.size()) continue;
    const char antes = texto[p - 1], depois = texto[fim];
    const bool abre = antes == '<' || antes == ':';
    const bool fecha = depois == ' ' || depois == '>' || depois == '\t' || depois == '\r' || depois == '\n';
    if (abre && fecha) return std::min(primeira, p);
  }
  return primeira;
}

}  // namespace

std::optional<TTotalizadorNoTexto> TotalizadorNoTexto(std::string_view texto) {
  std::optional<TTotalizadorNoTexto> achado;
  std::size_t onde = std::string_view::npos;
  for (const TTotalizadorNoTexto& t : kTagsTotalizadores) {
    const std::size_t p = PrimeiraOcorrencia(texto, t.Tag);
    if (p < onde) {
      onde = p;
      achado = t;
    }
  }
  return achado;
}

bool TEventoTotalizador::LerXML() {
  try {
    TLeitor& L = Leitor;
    XML = L.Arquivo();
    if (LeVersao()) Versao = VersaoDoTexto(XML, TagEvento());
    if (L.LerGrupo(1, TagEvento()).empty()) return true;
    Id = L.LerAtributo("Id=").AsString();
    if (!L.LerGrupo(NivelIdeEvento(), "ideEvento").empty()) LerIdeEvento(L);
    LerGrupoTot(L, NivelIdeEvento(), "ideEmpregador", Versao, static_cast<TInscricao&>(ideEmpregador), kIdeEmpregador);
    LerGrupos(L);
    return true;
  } catch (...) {
    return false;
  }
}

std::map<std::string, TFabricaTotalizador, std::less<>>& RegistroTotalizadores() {
  static std::map<std::string, TFabricaTotalizador, std::less<>> registro = [] {
    std::map<std::string, TFabricaTotalizador, std::less<>> r;
    for (const TLinhaRegistro& linha : kTotalizadores) r.emplace(std::string(linha.tipo), linha.fabrica);
    return r;
  }();
  return registro;
}

}  // namespace vero::documents::esocial
