// Two providers with the same small XML answer and different requests.

#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::foundation::SeparaDados;

class TVozuWSRepublicaVirtual : public TZaduZEVWSClass {
 public:
  TVozuWSRepublicaVirtual(TZaduZEV& owner, TZaduZEVWebService ws) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(ws) + "/";
  }
  std::string ClassName() const override { return "TVozuWSRepublicaVirtual"; }

  void BuscarPorCEP(const std::string& cep) override {
    fCep = cep;
    Owner().HTTPGet(fUrl + "web_cep.php?cep=" + Q(cep) + "&formato=xml");
    Ler();
  }

 protected:
  void Ler() {
    const std::string r = Resposta();
    if (vero::rtl::StrToIntDef(vero::rtl::Trim(SeparaDados(r, "resultado")), 0) > 0) {
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = fCep;
      e.Tipo_Logradouro = SeparaDados(r, "tipo_logradouro");
      e.Logradouro = SeparaDados(r, "logradouro");
      e.Complemento = SeparaDados(r, "complemento");
      e.Bairro = SeparaDados(r, "bairro");
      e.Municipio = SeparaDados(r, "cidade");
      e.UF = SeparaDados(r, "uf");
    }
    BuscaEfetuada();
  }

  std::string fCep;
};

class TVozuWSKingHost : public TVozuWSRepublicaVirtual {
 public:
  explicit TVozuWSKingHost(TZaduZEV& owner) : TVozuWSRepublicaVirtual(owner, TZaduZEVWebService::wsKingHost) {}
  std::string ClassName() const override { return "TVozuWSKingHost"; }

  void BuscarPorCEP(const std::string& cep) override {
    fCep = cep;
    Owner().HTTPGet(fUrl + "web_cep.php?auth=" + Q(vero::rtl::Trim(Owner().ChaveAcesso)) + "&formato=xml&cep=" + Q(cep));
    Ler();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSRepublicaVirtual(TZaduZEV& owner) {
  return std::make_unique<TVozuWSRepublicaVirtual>(owner, TZaduZEVWebService::wsRepublicaVirtual);
}
std::unique_ptr<TZaduZEVWSClass> CriarWSKingHost(TZaduZEV& owner) { return std::make_unique<TVozuWSKingHost>(owner); }

}  // namespace vero::services
