#include "monitor/app/TabelaIBGEMonitor.h"

#include <memory>
#include <vector>

#include "documents/core/dfe/TabelaIBGE.h"
#include "services/ibge/VozuIBGE.h"

namespace vero::monitor {
namespace {

using vero::documents::ITabelaIBGE;
using vero::documents::TCidadeIBGE;

class TTabelaIBGEMonitor : public ITabelaIBGE {
 public:
  explicit TTabelaIBGEMonitor(const TAjustesTabelaIBGE& a) {
    fIBGE.SetProxyHost(a.ProxyHost);
    fIBGE.SetProxyPort(a.ProxyPort);
    fIBGE.SetProxyUser(a.ProxyUser);
    fIBGE.SetProxyPass(a.ProxyPass);
    fIBGE.SetIgnorarCaixaEAcentos(a.IgnorarCaixaEAcentos);
  }

  std::string CacheArquivo() const override { return fIBGE.CacheArquivo; }
  void SetCacheArquivo(const std::string& AArquivo) override { fIBGE.CacheArquivo = AArquivo; }

  int BuscarPorCodigo(int ACodigo) override {
    fCidades.clear();
    const int n = fIBGE.BuscarPorCodigo(ACodigo);
    Copiar();
    return n;
  }

  int BuscarPorNome(const std::string& ACidade, const std::string& AUF, bool Exata) override {
    fCidades.clear();
    const int n = fIBGE.BuscarPorNome(ACidade, AUF, Exata);
    Copiar();
    return n;
  }

  const std::vector<TCidadeIBGE>& Cidades() const override { return fCidades; }
  int UFToCodUF(const std::string& AUF) override { return fIBGE.UFToCodUF(AUF); }

 private:
  void Copiar() {
    for (int i = 0; i < fIBGE.Cidades.Count(); ++i) {
      const vero::services::TVozuIBGECidade& c = fIBGE.Cidades[i];
      fCidades.push_back({c.CodUF, c.UF, c.CodMunicipio, c.Municipio, c.Area});
    }
  }

  vero::services::TVozuIBGE fIBGE;
  std::vector<TCidadeIBGE> fCidades;
};

}  // namespace

TAjustesTabelaIBGE AjustesTabelaIBGE(const vero::services::TVozuIBGE& modelo) {
  return {modelo.ProxyHost(), modelo.ProxyPort(), modelo.ProxyUser(), modelo.ProxyPass(),
          modelo.IgnorarCaixaEAcentos()};
}

void RegistrarTabelaIBGE(const TAjustesTabelaIBGE& ajustes) {
  vero::documents::RegistrarFabricaTabelaIBGE(
      [ajustes]() -> std::unique_ptr<ITabelaIBGE> { return std::make_unique<TTabelaIBGEMonitor>(ajustes); });
}

}  // namespace vero::monitor
