// Provider answering in XML with one "dado" element per address.

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::foundation::SeparaDados;
using vero::rtl::ReplaceFlag;
using vero::rtl::StringReplace;

class TVozuWSRNSolucoes : public TZaduZEVWSClass {
 public:
  explicit TVozuWSRNSolucoes(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsRNSolucoes) + "/wsRN.php?type=xml";
  }
  std::string ClassName() const override { return "TVozuWSRNSolucoes"; }

  void BuscarPorCEP(const std::string& cep) override {
    Enviar("&userkey=" + Q(vero::rtl::Trim(Owner().ChaveAcesso)) + "&method=RetornaInfoCEP&orig=VOZU&cep=" + Q(cep));
  }

  void BuscarPorLogradouro(const std::string& cidade, const std::string&, const std::string& logradouro,
                           const std::string& uf, const std::string&) override {
    Enviar("&userkey=" + Q(vero::rtl::Trim(Owner().ChaveAcesso)) + "&method=RetornaInfoEndereco&orig=VOZU&uf=" + Q(uf) +
           "&cidade=" + Q(cidade) + "&endereco=" + Q(logradouro));
  }

 private:
  void Enviar(const std::string& parametros) {
    try {
      Owner().HTTPSend().Clear();
      Owner().HTTPPost(fUrl + parametros);
      try {
        Ler();
      } catch (...) {
        BuscaEfetuada();
        throw;
      }
      BuscaEfetuada();
    } catch (const std::exception& e) {
      throw EZaduZEVException(e.what());
    }
  }

  void Ler() {
    std::string r = Resposta();
    for (const char* s : {"\r", "\n", "<dados>", "</dados>"}) r = StringReplace(r, s, "", ReplaceFlag::ReplaceAll);
    r = StringReplace(r, "</dado>", "</dado>\n", ReplaceFlag::ReplaceAll);
    vero::rtl::TStringList linhas;
    linhas.SetText(r);
    for (int i = 0; i < linhas.Count(); ++i) {
      const std::string& l = linhas[i];
      if (SeparaDados(l, "cep").empty()) continue;
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = SeparaDados(l, "cep");
      e.Logradouro = SeparaDados(l, "endereco");
      e.Complemento = SeparaDados(l, "complemento");
      e.Bairro = SeparaDados(l, "bairro");
      e.Municipio = SeparaDados(l, "cidade");
      e.UF = SeparaDados(l, "uf");
    }
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSRNSolucoes(TZaduZEV& owner) { return std::make_unique<TVozuWSRNSolucoes>(owner); }

}  // namespace vero::services
