// JSON provider searching by postal code and by street.

#include <nlohmann/json.hpp>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using nlohmann::json;

std::string Membro(const json& o, const char* nome) {
  if (!o.is_object() || !o.contains(nome)) return {};
  const json& v = o[nome];
  return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
}

// A whole URL percent-encoded: the characters a URL cannot carry are
// encoded, its delimiters stay.
std::string CodificarURL(std::string_view url) {
  static constexpr std::string_view kEncode = " \"%<>[]\\^`{}|";
  std::string r;
  for (unsigned char c : url) {
    if (c < 0x20 || c >= 0x7F || kEncode.find(static_cast<char>(c)) != std::string_view::npos) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      r += buf;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

class TVozuWSViaCEP : public TZaduZEVWSClass {
 public:
  explicit TVozuWSViaCEP(TZaduZEV& owner) : TZaduZEVWSClass(owner) { fUrl = HostCEP(TZaduZEVWebService::wsViaCep) + "/ws/"; }
  std::string ClassName() const override { return "TVozuWSViaCEP"; }

  void BuscarPorCEP(const std::string& cep) override {
    const std::string d = vero::foundation::OnlyNumber(cep);
    if (d.empty()) throw EZaduZEVException("CEP é obrigatório e deve ser informado!");
    Owner().HTTPGet(fUrl + d + "/json");
    Ler();
  }

  void BuscarPorLogradouro(const std::string& cidade, const std::string&, const std::string& logradouro,
                           const std::string& uf, const std::string&) override {
    if (cidade.empty()) throw EZaduZEVException("Município é obrigatório e deve ser informado!");
    if (logradouro.empty()) throw EZaduZEVException("Logradouro é obrigatório e deve ser informado!");
    if (uf.empty()) throw EZaduZEVException("UF é obrigatório e deve ser informado!");
    auto f = [](const std::string& s) { return vero::rtl::LowerCase(vero::foundation::TiraAcentos(s)); };
    // A value is one path segment: besides what a URL cannot carry, "/",
    // "?" and "#" inside it are encoded too.
    auto v = [&](const std::string& s) {
      std::string r = CodificarURL(f(s));
      for (auto [de, para] : {std::pair{"/", "%2F"}, std::pair{"?", "%3F"}, std::pair{"#", "%23"}})
        r = vero::rtl::StringReplace(r, de, para, vero::rtl::ReplaceFlag::ReplaceAll);
      return r;
    };
    Owner().HTTPGet(fUrl + v(uf) + "/" + v(cidade) + "/" + v(logradouro) + "/json");
    Ler();
  }

 private:
  void Ler() {
    try {
      std::string texto = vero::foundation::ParseText(Owner().RespHTTP(), true, true);
      texto = vero::rtl::Trim(texto);
      if (!texto.starts_with("[")) texto = "[" + texto + "]";
      const json lista = json::parse(texto);
      for (const json& o : lista) {
        // Every element is one address, also {"erro": true}.
        TZaduZEVEndereco& e = Owner().Enderecos.New();
        e.CEP = Membro(o, "cep");
        e.Logradouro = Membro(o, "logradouro");
        e.Complemento = Membro(o, "complemento");
        e.Bairro = Membro(o, "bairro");
        e.Municipio = Membro(o, "localidade");
        e.UF = Membro(o, "uf");
        e.IBGE_Municipio = Membro(o, "ibge");
      }
    } catch (const json::exception& e) {
      BuscaEfetuada();
      throw EZaduZEVException(std::string("Resposta inválida do WebService: ") + e.what());
    } catch (...) {
      BuscaEfetuada();
      throw;
    }
    BuscaEfetuada();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSViaCEP(TZaduZEV& owner) { return std::make_unique<TVozuWSViaCEP>(owner); }

}  // namespace vero::services
