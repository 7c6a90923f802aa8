// The NFS-e e-mail variables over the first loaded note.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/app/NFSeMonitor.h"

namespace vero::monitor {
namespace {

namespace dn = vero::documents::nfse;

TEST(VariaveisNFSe, TheFirstNoteFillsTheTemplate) {
  dn::TVozuNFSeX nfse;
  EXPECT_EQ(SubstituirVariaveisNFSe(nfse, " \r\n "), "");
  EXPECT_EQ(SubstituirVariaveisNFSe(nfse, " [NumeroNFSe] "), " [NumeroNFSe] ");
  nfse.FabricaProvedor = [](dn::TVozuNFSeX&, dn::TnfseProvedor, dn::TVersaoNFSe, bool) {
    return std::make_unique<dn::testes::TProvedorFalso>();
  };
  nfse.CriarProvedor();
  dn::TNFSe& n = nfse.NotasFiscais().New().NFSe();
  n.Numero = "77";
  n.Prestador.RazaoSocial = "Prestadora";
  n.Tomador.IdentificacaoTomador.NIF = "NIF-9";
  n.infNFSe.Id = "NFS35503082";
  n.Servico.Valores.ValorServicos = 1234.5;
  n.Servico.Valores.ValorLiquidoNfse = 1000;
  n.DataEmissao = vero::rtl::EncodeDate(2026, 3, 4);
  const std::pair<std::string, std::string> casos[] = {
      {"Nota [numeronfse] de [PrestNome]", "Nota 77 de Prestadora"},
      {"[TomaCNPJCPF]|[ChaveAcesso]", "NIF-9|35503082"},
      // The program's regional decimal separator.
      {"[ValorServicos] [ValorLiqNFSe]", "1234,50 1000,00"},
      {"[dtEmissao] [ChaveCTe]", "04/03/2026 [ChaveCTe]"},
  };
  for (const auto& [modelo, esperado] : casos) EXPECT_EQ(SubstituirVariaveisNFSe(nfse, modelo), esperado) << modelo;
}

}  // namespace
}  // namespace vero::monitor
