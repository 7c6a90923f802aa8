// Provider answering in comma-separated records of quoted values.

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

class TVozuWSCEPLivre : public TZaduZEVWSClass {
 public:
  explicit TVozuWSCEPLivre(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsCepLivre) + "/consultar/";
  }
  std::string ClassName() const override { return "TVozuWSCEPLivre"; }

  void BuscarPorCEP(const std::string& cep) override {
    TestarChave();
    Owner().HTTPGet(fUrl + "cep/" + Q(vero::rtl::Trim(Owner().ChaveAcesso)) + "/" + vero::rtl::Copy(cep, 1, 5) + "-" +
                    vero::rtl::Copy(cep, 6, 3) + "/csv");
    Ler();
  }

  void BuscarPorLogradouro(const std::string&, const std::string&, const std::string& logradouro, const std::string&,
                           const std::string&) override {
    TestarChave();
    const std::string l = Owner().AjustaParam(logradouro);
    if (l.empty()) throw EZaduZEVException("Logradouro, Cidade e UF é obrigatório e deve ser informado!");
    Owner().HTTPGet(fUrl + "logradouro/" + Q(vero::rtl::Trim(Owner().ChaveAcesso)) + "/" + l + "/csv");
    Ler();
  }

 private:
  static std::string SemAspas(std::string v) {
    if (!v.empty() && v.front() == '"') v.erase(0, 1);
    if (!v.empty() && v.back() == '"') v.pop_back();
    return v;
  }

  void Ler() {
    vero::rtl::TStringList linhas;
    linhas.SetText(vero::rtl::StringReplace(Resposta(), "\"\"", "\"\n\"", vero::rtl::ReplaceFlag::ReplaceAll));
    for (int i = 0; i < linhas.Count(); ++i) {
      std::vector<std::string> v;
      std::string linha = linhas[i];
      std::size_t ini = 0;
      for (;;) {
        const auto p = linha.find(',', ini);
        v.push_back(SemAspas(linha.substr(ini, p == std::string::npos ? std::string::npos : p - ini)));
        if (p == std::string::npos) break;
        ini = p + 1;
      }
      if (v.size() < 9 || vero::foundation::OnlyNumber(v[8]).size() != 8) continue;
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.Tipo_Logradouro = v[0];
      e.Logradouro = v[2];
      e.Bairro = v[3];
      e.Municipio = v[4];
      e.UF = v[5];
      e.IBGE_Municipio = v[7];
      e.CEP = v[8];
    }
    BuscaEfetuada();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSCEPLivre(TZaduZEV& owner) { return std::make_unique<TVozuWSCEPLivre>(owner); }

}  // namespace vero::services
