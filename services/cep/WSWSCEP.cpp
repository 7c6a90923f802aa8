// Provider whose XML answer has a root element named like its postal-code
// element; the root is renamed before reading.

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::foundation::SeparaDados;
using vero::rtl::ReplaceFlag;
using vero::rtl::StringReplace;

class TVozuWSWSCEP : public TZaduZEVWSClass {
 public:
  explicit TVozuWSWSCEP(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsWSCep) + "/cep?key=%s&val=%s";
  }
  std::string ClassName() const override { return "TVozuWSWSCEP"; }

  void BuscarPorCEP(const std::string& cep) override {
    const std::string digitos = vero::foundation::OnlyNumber(cep);
    if (digitos.empty()) throw EZaduZEVException("CEP é obrigatório e deve ser informado!");
    TestarChave();
    Owner().HTTPSend().Clear();
    Owner().HTTPMethod("GET", vero::rtl::Format(fUrl, {Q(Owner().ChaveAcesso), digitos}));
    std::string r = Resposta();
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    for (const char* nl : {"\r\n", "\n"}) {
      r = StringReplace(r, decl + nl + "<cep>", decl + nl + "<resposta>", ReplaceFlag::None);
      r = StringReplace(r, std::string("</estado>") + nl + "</cep>", std::string("</estado>") + nl + "</resposta>",
                        ReplaceFlag::None);
    }
    r = StringReplace(StringReplace(r, "\r", "", ReplaceFlag::ReplaceAll), "\n", "", ReplaceFlag::ReplaceAll);
    if (!SeparaDados(r, "cep").empty()) {
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = SeparaDados(r, "cep");
      e.Logradouro = SeparaDados(r, "logradouro");
      e.Bairro = SeparaDados(r, "bairro");
      e.Municipio = SeparaDados(r, "cidade");
      e.UF = SeparaDados(r, "uf");
      e.IBGE_Municipio = SeparaDados(r, "cod_ibge_municipio");
      e.Altitude = SeparaDados(r, "alt");
      e.Latitude = SeparaDados(r, "lat");
      e.Longitude = SeparaDados(r, "lng");
    }
    BuscaEfetuada();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSWSCEP(TZaduZEV& owner) { return std::make_unique<TVozuWSWSCEP>(owner); }

}  // namespace vero::services
