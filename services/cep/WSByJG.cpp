// Provider answering in pipe-separated pieces of comma-separated values.

#include "foundation/runtime/SysUtils.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::rtl::Trim;

// Splits at sep and at line breaks, not inside single or double quotes;
// empty pieces are dropped.
std::vector<std::string> Separar(std::string_view texto, char sep) {
  std::vector<std::string> r;
  std::string atual;
  char aspa = 0;
  auto fechar = [&] {
    if (!atual.empty()) r.push_back(atual);
    atual.clear();
  };
  for (char c : texto) {
    if (aspa) {
      if (c == aspa) aspa = 0;
      atual += c;
    } else if (c == '"' || c == '\'') {
      aspa = c;
      atual += c;
    } else if (c == sep || c == '\r' || c == '\n') {
      fechar();
    } else {
      atual += c;
    }
  }
  fechar();
  return r;
}

class TVozuWSByJG : public TZaduZEVWSClass {
 public:
  explicit TVozuWSByJG(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsByJG) + "/site/webservice.php/ws/cep";
  }
  std::string ClassName() const override { return "TVozuWSByJG"; }

  void BuscarPorCEP(const std::string& cep) override {
    TestarUsuario();
    fCep = cep;
    fUltima = 1;
    Owner().HTTPGet(fUrl + "?httpmethod=obterlogradouroauth&cep=" + Q(cep) + Credenciais());
    Ler();
  }

  void BuscarPorLogradouro(const std::string& cidade, const std::string& tipo, const std::string& logradouro,
                           const std::string& uf, const std::string&) override {
    TestarUsuario();
    const std::string c = Owner().AjustaParam(cidade), l = Owner().AjustaParam(tipo + " " + logradouro),
                      u = Owner().AjustaParam(uf);
    if (c.empty() || l.empty() || u.empty())
      throw EZaduZEVException("Logradouro, Cidade e UF é obrigatório e deve ser informado!");
    fUltima = 2;
    Owner().HTTPGet(fUrl + "?httpmethod=obterCEPAuth&logradouro=" + l + "&localidade=" + c + "&UF=" + u + Credenciais());
    Ler();
  }

 private:
  std::string Credenciais() const {
    return "&usuario=" + Q(Trim(Owner().Usuario)) + "&senha=" + Q(Trim(Owner().Senha));
  }

  // Street type, street and complement from a value "Rua X - complemento".
  static void Logradouro(const std::string& a1, TZaduZEVEndereco& e) {
    const std::string tipo = a1.substr(0, a1.find(' '));
    const auto partes = Separar(a1, '-');
    std::string rua = partes.empty() ? std::string() : partes[0];
    rua = rua.size() > tipo.size() ? rua.substr(tipo.size()) : std::string();
    e.Tipo_Logradouro = Trim(tipo);
    e.Logradouro = Trim(rua);
    e.Complemento = partes.size() > 1 ? Trim(partes[1]) : std::string();
  }

  static std::string Valor(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? Trim(v[i]) : std::string();
  }

  void Ler() {
    try {
      const auto pedacos = Separar(Resposta(), '|');
      if (fUltima == 1)
        LerPorCEP(pedacos);
      else
        LerPorLogradouro(pedacos);
    } catch (...) {
      BuscaEfetuada();
      throw;
    }
    BuscaEfetuada();
  }

  void LerPorCEP(const std::vector<std::string>& p) {
    const std::string segundo = Valor(p, 1);
    if (vero::rtl::AnsiSameText(segundo, "Cep " + fCep + " não encontrado") ||
        vero::rtl::AnsiSameText(segundo, "CEP não está no formato 00000-000 ou 00000000"))
      return;
    const auto a = Separar(vero::rtl::StringReplace(p.size() > 1 ? p[1] : "", "'", "", vero::rtl::ReplaceFlag::ReplaceAll), ',');
    TZaduZEVEndereco& e = Owner().Enderecos.New();
    e.CEP = fCep;
    Logradouro(Valor(a, 0), e);
    e.Bairro = Valor(a, 1);
    e.Municipio = Valor(a, 2);
    e.UF = Valor(a, 3);
    e.IBGE_Municipio = Valor(a, 4);
  }

  void LerPorLogradouro(const std::vector<std::string>& p) {
    if (vero::rtl::AnsiSameText(Valor(p, 2), "Logradouro não encontrado")) return;
    int n = 0;
    if (!vero::rtl::TryStrToInt(Valor(p, 1), n))
      throw EZaduZEVException("Resposta inválida do WebService: quantidade de registros \"" + Valor(p, 1) + "\"");
    for (int i = 1; i <= n && static_cast<std::size_t>(i + 1) < p.size(); ++i) {
      const auto a = Separar(p[static_cast<std::size_t>(i + 1)], ',');
      if (Valor(a, 0) == "00000000") break;
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = Valor(a, 0);
      Logradouro(Valor(a, 1), e);
      e.Bairro = Valor(a, 2);
      e.Municipio = Valor(a, 3);
      e.UF = Valor(a, 4);
      e.IBGE_Municipio = Valor(a, 5);
    }
  }

  std::string fCep;
  int fUltima = 0;
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSByJG(TZaduZEV& owner) { return std::make_unique<TVozuWSByJG>(owner); }

}  // namespace vero::services
