// Provider answering in query-string records ("&cep=…&resultado=1&…").

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

class TVozuWSBuscarCEP : public TZaduZEVWSClass {
 public:
  explicit TVozuWSBuscarCEP(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsBuscarCep) + "/";
  }
  std::string ClassName() const override { return "TVozuWSBuscarCEP"; }

  void BuscarPorCEP(const std::string& cep) override {
    TestarChave();
    Owner().HTTPGet(fUrl + "?cep=" + Q(cep) + "&formato=string&chave=" + Q(Owner().ChaveAcesso));
    Ler();
  }

  void BuscarPorLogradouro(const std::string& cidade, const std::string& tipo, const std::string& logradouro,
                           const std::string& uf, const std::string& bairro) override {
    TestarChave();
    const std::string c = Owner().AjustaParam(cidade), t = Owner().AjustaParam(tipo),
                      l = Owner().AjustaParam(logradouro), u = Owner().AjustaParam(uf);
    if (c.empty() || l.empty() || u.empty())
      throw EZaduZEVException("Logradouro, Cidade e UF é obrigatório e deve ser informado!");
    std::string q = "?logradouro=" + l + "&cidade=" + c + "&uf=" + u;
    if (!t.empty()) q += "&tipo_logradouro=" + t;
    if (!bairro.empty()) q += "&bairro=" + Owner().AjustaParam(bairro);
    q += "&formato=string&chave=" + Q(Owner().ChaveAcesso);
    Owner().HTTPGet(fUrl + q);
    Ler();
  }

 private:
  void Ler() {
    std::string texto = vero::rtl::StringReplace(Resposta(), "&cep=", "\n&cep=", vero::rtl::ReplaceFlag::ReplaceAll);
    vero::rtl::TStringList linhas;
    linhas.SetText(texto);
    for (int i = 0; i < linhas.Count(); ++i) {
      const std::string& linha = linhas[i];
      const auto p = linha.find("&cep=");
      if (p == std::string::npos) continue;
      vero::rtl::TStringList pares;
      pares.SetDelimiter('&');
      pares.SetStrictDelimiter(true);
      pares.SetQuoteChar('\0');
      pares.SetDelimitedText(linha.substr(p));
      if (pares.Values("resultado") != "1") continue;
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = pares.Values("cep");
      e.Tipo_Logradouro = pares.Values("tipo_logradouro");
      e.Logradouro = pares.Values("logradouro");
      e.Complemento = pares.Values("complemento");
      e.Bairro = pares.Values("bairro");
      e.Municipio = pares.Values("cidade");
      e.UF = pares.Values("uf");
      e.IBGE_Municipio = pares.Values("ibge_municipio_verificador");
    }
    BuscaEfetuada();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSBuscarCEP(TZaduZEV& owner) { return std::make_unique<TVozuWSBuscarCEP>(owner); }

}  // namespace vero::services
