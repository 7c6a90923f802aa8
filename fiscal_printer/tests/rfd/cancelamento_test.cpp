// Cancelling a receipt: the one still in progress is marked and finished;
// an earlier one only when it is the last line of the receipt log and its
// COO is the one cancelled, the other lines untouched.

#include <gtest/gtest.h>

#include <boost/crc.hpp>
#include <filesystem>

#include "EcfRfdFalso.h"

namespace vero::fiscal_printer::teste {
namespace {

namespace fs = std::filesystem;

std::string CRCBoost(const std::string& ATexto) {
  boost::crc_16_type crc;
  crc.process_bytes(ATexto.data(), ATexto.size());
  const std::string n = std::to_string(crc.checksum());
  return std::string(8 - n.size(), '0') + n;
}

class Cancelamento : public RFDComECF {
 protected:
  void Venda(double AValor) {
    ecf_->AbreCupom();
    ecf_->VendeItem("1", "ITEM", "18", 1, AValor);
    Driver().SubTotalAtual = AValor;
    ecf_->SubtotalizaCupom();
    ecf_->EfetuaPagamento("01", AValor);
    ecf_->FechaCupom();
  }
  std::string SemHash(const std::string& ALinha) const { return ALinha.substr(0, ALinha.find("|$|")); }
};

TEST_F(Cancelamento, ReciboEmAndamentoSaiCanceladoNoLog) {
  Ativar();
  ecf_->AbreCupom();
  ecf_->VendeItem("1", "ITEM", "18", 1, 2.50);
  ecf_->CancelaCupom();
  EXPECT_FALSE(fs::exists(Log("cupom.ini")));
  const auto e14 = Linhas(LerArquivo(Log("e14.txt")));
  ASSERT_EQ(e14.size(), 1u);
  EXPECT_EQ(e14[0].substr(6, 6), "000101");
  EXPECT_EQ(e14[0][76], 'S');
  EXPECT_EQ(Linhas(LerArquivo(Log("e15.txt"))).size(), 1u);
}

TEST_F(Cancelamento, ReciboFechadoAindaNoEstadoSaiCancelado) {
  Ativar();
  Venda(3);
  // Nothing printed since: the printer's COO is still this receipt's.
  ecf_->CancelaCupom();
  const auto e14 = Linhas(LerArquivo(Log("e14.txt")));
  ASSERT_EQ(e14.size(), 1u);
  EXPECT_EQ(e14[0][76], 'S');
}

TEST_F(Cancelamento, ReciboAnteriorReescreveSoAUltimaLinhaComNovoHash) {
  Ativar();
  Venda(1);
  Venda(2);
  ecf_->LeituraX();
  const auto antes = Linhas(LerArquivo(Log("e14.txt")));
  ASSERT_EQ(antes.size(), 2u);
  ASSERT_EQ(antes[1].substr(6, 6), "000102");
  ASSERT_EQ(antes[1][76], 'N');

  rfd_->CancelaCupom(102);

  const auto depois = Linhas(LerArquivo(Log("e14.txt")));
  ASSERT_EQ(depois.size(), 2u);
  EXPECT_EQ(depois[0], antes[0]);
  std::string esperada = SemHash(antes[1]);
  esperada[76] = 'S';
  EXPECT_EQ(depois[1], esperada + "|$|" + CRCBoost(esperada + "12345678000195"));
}

TEST_F(Cancelamento, OutroCOOQueNaoOUltimoRegistradoERecusado) {
  Ativar();
  Venda(1);
  Venda(2);
  ecf_->LeituraX();
  const std::string antes = LerArquivo(Log("e14.txt"));
  try {
    rfd_->CancelaCupom(101);
    FAIL() << "cancelou um cupom que não é o último";
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "O último cupom registrado no RFD (COO 000102) não é o COO 101 cancelado");
  }
  EXPECT_EQ(LerArquivo(Log("e14.txt")), antes);
}

TEST_F(Cancelamento, SemLogDeCuponsERecusadoSemCriarOArquivo) {
  Ativar();
  try {
    rfd_->CancelaCupom(90);
    FAIL() << "cancelou sem cupom registrado";
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "Nenhum cupom registrado no RFD: o cancelamento do COO 90 não foi registrado");
  }
  EXPECT_FALSE(fs::exists(Log("e14.txt")));
}

TEST_F(Cancelamento, ItemForaDaFaixaNaoMudaNada) {
  Ativar();
  ecf_->AbreCupom();
  ecf_->VendeItem("1", "A", "18", 1, 1);
  ecf_->VendeItem("2", "B", "18", 1, 1);
  const std::string antes = LerArquivo(Log("cupom.ini"));
  for (int n : {0, -1, 3, 99}) {
    rfd_->CancelaItemVendido(n);
    EXPECT_EQ(LerArquivo(Log("cupom.ini")), antes) << n;
  }
  rfd_->CancelaItemVendido(2);
  EXPECT_EQ(rfd_->Cupom().Itens[1]->Cancelado(), 'S');
  EXPECT_EQ(rfd_->Cupom().Itens[0]->Cancelado(), 'N');
  EXPECT_NE(LerArquivo(Log("cupom.ini")).find("[Item_Cupom001]\r\nCodigo=2\r\nDescricao=B\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
