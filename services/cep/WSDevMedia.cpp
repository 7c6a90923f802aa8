// Provider answering in XML with a status text.

#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::foundation::SeparaDados;

class TVozuWSDevMedia : public TZaduZEVWSClass {
 public:
  explicit TVozuWSDevMedia(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsDevMedia) + "/api/cep/service/";
  }
  std::string ClassName() const override { return "TVozuWSDevMedia"; }

  void BuscarPorCEP(const std::string& cep) override {
    TestarChave();
    fCep = cep;
    Owner().HTTPGet(fUrl + "?cep=" + Q(cep) + "&chave=" + Q(vero::rtl::Trim(Owner().ChaveAcesso)) + "&formato=xml");
    const std::string r = Resposta();
    const std::string status = SeparaDados(r, "resultado_txt");
    if (status != "sucesso") throw EZaduZEVException(status);
    TZaduZEVEndereco& e = Owner().Enderecos.New();
    e.CEP = fCep;
    e.Tipo_Logradouro = SeparaDados(r, "tipo_logradouro");
    e.Logradouro = SeparaDados(r, "logradouro");
    e.Complemento = SeparaDados(r, "complemento");
    e.Bairro = SeparaDados(r, "bairro");
    e.Municipio = SeparaDados(r, "cidade");
    e.UF = SeparaDados(r, "uf");
    e.IBGE_Municipio = SeparaDados(r, "codigomunicipio");
    BuscaEfetuada();
  }

 private:
  std::string fCep;
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSDevMedia(TZaduZEV& owner) { return std::make_unique<TVozuWSDevMedia>(owner); }

}  // namespace vero::services
