// Documents other than receipts: one line each in the document log, with
// the counter of its kind, and the payments of a non-fiscal receipt logged
// at once with the printer's counters.

#include <gtest/gtest.h>

#include "EcfRfdFalso.h"

namespace vero::fiscal_printer::teste {
namespace {

class Documento : public RFDComECF {};

std::string SemHash(const std::string& ALinha) { return ALinha.substr(0, ALinha.find("|$|")); }

TEST_F(Documento, CadaTipoLevaSoOContadorDoTipo) {
  Ativar();
  const std::pair<const char*, const char*> casos[] = {
      {"RG", "000100" "000010" "000003" "0000" "000000" "RG"},
      {"CC", "000100" "000010" "000000" "0002" "000000" "CC"},
      {"RZ", "000100" "000010" "000000" "0000" "000020" "RZ"},
      {"mf", "000100" "000010" "000000" "0000" "000000" "MF"},
      {"NCX", "000100" "000010" "000000" "0000" "000000" "NC"},
      {"X", "000100" "000010" "000000" "0000" "000000" "X "},
  };
  for (const auto& [tipo, esperado] : casos) rfd_->Documento(tipo);
  const auto linhas = Linhas(LerArquivo(Log("e16.txt")));
  ASSERT_EQ(linhas.size(), std::size(casos));
  for (size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(SemHash(linhas[i]).size(), 44u);
    EXPECT_EQ(SemHash(linhas[i]).substr(0, 30), casos[i].second) << casos[i].first;
  }
}

TEST_F(Documento, PagamentoDeNaoFiscalVaiDiretoAoLog) {
  Ativar();
  ecf_->AbreNaoFiscal();
  ecf_->RegistraItemNaoFiscal("01", 50);
  ecf_->EfetuaPagamentoNaoFiscal("02", 50);
  ecf_->FechaNaoFiscal();
  EXPECT_FALSE(std::filesystem::exists(Log("cupom.ini")));
  const auto e16 = Linhas(LerArquivo(Log("e16.txt")));
  ASSERT_EQ(e16.size(), 1u);
  EXPECT_EQ(SemHash(e16[0]).substr(0, 30), "000101" "000011" "000000" "0000" "000000" "CN");
  const auto e21 = Linhas(LerArquivo(Log("e21.txt")));
  ASSERT_EQ(e21.size(), 1u);
  EXPECT_EQ(SemHash(e21[0]), "000101" "000040" "000011" "CARTAO DE CREDI" "0000000005000" "N" "0000000000000");
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
