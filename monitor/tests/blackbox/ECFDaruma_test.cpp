// The ECF family on the real program driving a Daruma printer in each of
// its dialects: the simulated printer runs in this process on one end of a
// pseudo-terminal pair, the program's [ECF] port is the other end. Answers
// are compared whole and the day judged by the simulated printer's state.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ECFCaixaPreta.h"
#include "fiscal_printer/tests/sim/SimDaruma.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TDialetoDaruma;
using vero::fiscal_printer::sim::TEstadoFiscal;
using vero::fiscal_printer::sim::TSimDaruma;
using Passos = std::vector<std::pair<std::string, std::string>>;

class ECFDaruma : public ECFCaixaPreta {
 protected:
  void TearDown() override {
    // The program lets go of the port before the printer goes away.
    monitor_.reset();
    sim_.reset();
    par_.reset();
    ECFCaixaPreta::TearDown();
  }
  std::unique_ptr<Cliente> Iniciar(TDialetoDaruma ADialeto) {
    sim_.reset();
    par_ = std::make_unique<vero::testsupport::TParPty>(home_.string());
    sim_ = std::make_unique<TSimDaruma>(par_->B(), ADialeto);
    return ECFCaixaPreta::Iniciar("[ECF]\r\nModelo=4\r\nPorta=" + par_->A() +
                                  "\r\nTimeout=5\r\nIntervaloAposComando=0\r\n");
  }
  template <class F>
  auto Estado(F&& f) {
    return sim_->ComEstado(std::forward<F>(f));
  }

  std::unique_ptr<vero::testsupport::TParPty> par_;
  std::unique_ptr<TSimDaruma> sim_;
};

struct Dialeto {
  const char* nome;
  TDialetoDaruma dialeto;
  // The codes of the two rates, the cash payment and the non-fiscal type.
  std::string aliquota1, aliquota2, dinheiro, cnf;
  std::string crz;  // the Z counter after the first Z, in the width each dialect reads it
  // The FS dialect takes the discount of an item already sold; the ESC
  // dialects only the one sold with the item.
  bool descontoAnterior;
};

TEST_F(ECFDaruma, DiaCompletoEmCadaDialeto) {
  // The FS-2000 sells on the substitution and exemption totalizers (its
  // simulated rate table is empty).
  const Dialeto dialetos[] = {
      {"FS-600", TDialetoDaruma::MFD, "18", "12", "01", "01", "0001", true},
      {"FS-345", TDialetoDaruma::FS345, "18", "12", "A", "A", "0001", false},
      {"FS-2000", TDialetoDaruma::FS2000, "FF", "II", "01", "A", "000001", false},
  };
  for (const auto& d : dialetos) {
    SCOPED_TRACE(d.nome);
    auto c = Iniciar(d.dialeto);
    ASSERT_TRUE(c);
    // 2 x 10.50 at 18 %, 7.99 at 12 % less 1.00, 3.00 sold and cancelled,
    // 1.00 off the subtotal, 30.00 paid in cash: 26.99 and 3.01 change.
    Passos passos = {
        {"ECF.Modelo", Ok("ecfDaruma")},
        {"ECF.Ativar", Ok("")},
        {"ECF.ModeloStr", Ok("Daruma")},
        {"ECF.SubModeloECF", Ok(d.nome)},
        {"ECF.Estado", Ok("estLivre")},
        {"ECF.AbreCupom(12345678909)", Ok("")},
        {"ECF.Estado", Ok("estVenda")},
        {"ECF.VendeItem(789,Arroz," + d.aliquota1 + ",2,10.50,0,UN)", Ok("")},
    };
    if (d.descontoAnterior) {
      passos.push_back({"ECF.VendeItem(790,Feijao," + d.aliquota2 + ",1,7.99)", Ok("")});
      passos.push_back({"ECF.DescontoAcrescimoItemAnterior(1,D,$,2)", Ok("")});
    } else {
      passos.push_back({"ECF.VendeItem(790,Feijao," + d.aliquota2 + ",1,7.99,1,UN,$,D)", Ok("")});
    }
    const Passos resto = {
        {"ECF.VendeItem(791,Sabao," + d.aliquota1 + ",1,3.00)", Ok("")},
        {"ECF.CancelaItemVendido(3)", Ok("")},
        {"ECF.SubtotalizaCupom(-1.00)", Ok("")},
        {"ECF.Subtotal", Ok("26,99")},
        {"ECF.EfetuaPagamento(" + d.dinheiro + ",30.00)", Ok("")},
        {"ECF.Estado", Ok("estPagamento")},
        {"ECF.FechaCupom(Obrigado)", Ok("")},
        {"ECF.Estado", Ok("estLivre")},
        {"ECF.NumCupom", Ok("000001")},
        {"ECF.CancelaCupom", Ok("")},
        {"ECF.NaoFiscalCompleto(" + d.cnf + ",10.00," + d.dinheiro + ")", Ok("")},
        {"ECF.AbreRelatorioGerencial", Ok("")},
        {"ECF.Estado", Ok("estRelatorio")},
        {"ECF.LinhaRelatorioGerencial(Primeira linha|Segunda linha)", Ok("")},
        {"ECF.FechaRelatorio", Ok("")},
        {"ECF.LeituraX", Ok("")},
        {"ECF.ReducaoZ", Ok("")},
        {"ECF.NumCRZ", Ok(d.crz)},
    };
    passos.insert(passos.end(), resto.begin(), resto.end());
    Conferir(*c, passos);
    Estado([](TEstadoFiscal& e) {
      EXPECT_FALSE(e.CupomAberto());
      EXPECT_EQ(e.CRZ, 1);
      EXPECT_EQ(e.CFC, 1);            // the receipt cancelled after its close
      EXPECT_EQ(e.Z.Totais.Troco, 301);
      EXPECT_EQ(e.Z.Totais.Descontos, 200);
      EXPECT_EQ(e.Z.Totais.Cancelamentos, 300 + 2699);
      EXPECT_EQ(e.Z.TotaisCNF.at(0), 1000);
      return 0;
    });
    c.reset();
    Programa().Matar();
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
