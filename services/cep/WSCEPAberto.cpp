// JSON provider with token authentication.

#include <nlohmann/json.hpp>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using nlohmann::json;

std::string Membro(const json& o, const char* nome) {
  if (!o.is_object() || !o.contains(nome)) return {};
  const json& v = o[nome];
  return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
}

const json& Objeto(const json& o, const char* nome) {
  static const json vazio = json::object();
  return o.is_object() && o.contains(nome) && o[nome].is_object() ? o[nome] : vazio;
}

class TVozuWSCEPAberto : public TZaduZEVWSClass {
 public:
  explicit TVozuWSCEPAberto(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsCepAberto) + "/api/v3/";
  }
  std::string ClassName() const override { return "TVozuWSCEPAberto"; }

  void BuscarPorCEP(const std::string& cep) override {
    const std::string d = vero::foundation::OnlyNumber(cep);
    if (d.empty()) throw EZaduZEVException("CEP é obrigatório e deve ser informado!");
    TestarChave();
    Enviar(fUrl + "cep?cep=" + d);
  }

  void BuscarPorLogradouro(const std::string& cidade, const std::string&, const std::string& logradouro,
                           const std::string& uf, const std::string& bairro) override {
    TestarChave();
    if (uf.empty()) throw EZaduZEVException("UF é obrigatório e deve ser informado!");
    if (cidade.empty()) throw EZaduZEVException("Município é obrigatório e deve ser informado!");
    auto a = [this](const std::string& s) { return Owner().AjustaParam(vero::foundation::TiraAcentos(s)); };
    std::string q = "estado=" + a(uf) + "&cidade=" + a(cidade);
    if (!bairro.empty()) q += "&bairro=" + a(bairro);
    if (!logradouro.empty()) q += "&logradouro=" + a(logradouro);
    Enviar(fUrl + "address?" + q);
  }

 private:
  void Enviar(const std::string& url) {
    Owner().HTTPSend().Clear();
    Owner().HTTPSend().Headers().Add("Authorization: Token token=\"" + Owner().ChaveAcesso + "\"");
    Owner().HTTPMethod("GET", url);
    try {
      const json o = json::parse(Resposta());
      if (!Membro(o, "cep").empty()) {
        TZaduZEVEndereco& e = Owner().Enderecos.New();
        e.CEP = Membro(o, "cep");
        e.Bairro = Membro(o, "bairro");
        e.Logradouro = Membro(o, "logradouro");
        e.Municipio = Membro(Objeto(o, "cidade"), "nome");
        e.IBGE_Municipio = Membro(Objeto(o, "cidade"), "ibge");
        e.UF = Membro(Objeto(o, "estado"), "sigla");
        e.Latitude = Membro(o, "latitude");
        e.Longitude = Membro(o, "longitude");
        e.Altitude = Membro(o, "altitude");
      }
    } catch (const json::exception& e) {
      BuscaEfetuada();
      throw EZaduZEVException(std::string("Resposta inválida do WebService: ") + e.what());
    }
    BuscaEfetuada();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSCEPAberto(TZaduZEV& owner) { return std::make_unique<TVozuWSCEPAberto>(owner); }

}  // namespace vero::services
