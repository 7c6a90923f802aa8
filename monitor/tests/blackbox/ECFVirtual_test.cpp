// The ECF family on the real program driving its own software printer
// ([ECF] Modelo=17): a whole day over TCP, and the TXT channel's two maker
// emulations with their status and return files. The printer's memory file
// lands in the program's folder and outlives a restart.

#include "CanalTXTCaixaPreta.h"
#include "ECFCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The software printer opens no port, but the component wants one named.
constexpr const char* kSecaoVirtual = "[ECF]\r\nModelo=17\r\nPorta=/dev/null\r\n";

class ECFVirtual : public ECFCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() { return ECFCaixaPreta::Iniciar(kSecaoVirtual); }
  std::string Memoria() { return LerArquivo(Home() + "zarpecf001.ini"); }
};

TEST_F(ECFVirtual, UmDiaInteiroPeloTCP) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfECFVirtual")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.Ativo", Ok("True")},
                   {"ECF.ProgramaAliquota(18,T)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   // 2 x 3.50 at 18 % less 10 % (6.30), 10.00 under
                   // substitution less 1.00, 0.30 off the subtotal: 15.00.
                   {"ECF.AbreCupom(12345678909,ANA,\"RUA A, 1\")", Ok("")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.Estado", Ok("estVenda")},
                   {"ECF.VendeItem(789,ARROZ,18,2,3.5,10,UN,%,D)", Ok("")},
                   {"ECF.VendeItem(456,FEIJAO,FF,1,10)", Ok("")},
                   {"ECF.DescontoAcrescimoItemAnterior(1,D,$)", Ok("")},
                   {"ECF.NumUltItem", Ok("2")},
                   {"ECF.Subtotal", Ok("15,3")},
                   {"ECF.SubtotalizaCupom(-0.30)", Ok("")},
                   {"ECF.Estado", Ok("estPagamento")},
                   {"ECF.Subtotal", Ok("15")},
                   {"ECF.EfetuaPagamento(01,20)", Ok("")},
                   {"ECF.TotalPago", Ok("20")},
                   {"ECF.FechaCupom(VOLTE SEMPRE)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.GrandeTotal", Ok("17")},
                   {"ECF.TotalDescontos", Ok("2")},
                   // A receipt cancelled while open.
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(1,SAL,18,1,4)", Ok("")},
                   {"ECF.CancelaCupom", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.NumCupom", Ok("000002")},
                   // Cancelled while open: counted, but not in the closed
                   // receipts' cancellation total.
                   {"ECF.NumCFC", Ok("000001")},
                   {"ECF.TotalCancelamentos", Ok("0")},
                   // A supply in cash as a non-fiscal receipt.
                   {"ECF.NaoFiscalCompleto(02,50,01)", Ok("")},
                   {"ECF.NumCupom", Ok("000003")},
                   {"ECF.TotalNaoFiscal", Ok("50")},
                   {"ECF.LeituraX", Ok("")},
                   {"ECF.NumCupom", Ok("000004")},
                   {"ECF.ReducaoZ", Ok("")},
                   {"ECF.NumCRZ", Ok("000001")},
                   {"ECF.GrandeTotal", Ok("21")},
               });
  // The memory is the program's own file and holds the day's work.
  EXPECT_EQ(ValorIni(Memoria(), "Variaveis", "ReducoesZ"), "1") << Memoria();
}

TEST_F(ECFVirtual, MemoriaSobreviveAoReinicio) {
  {
    auto c = Iniciar();
    ASSERT_TRUE(c);
    Conferir(*c, {
                     {"ECF.Ativar", Ok("")},
                     {"ECF.AbreCupom", Ok("")},
                     {"ECF.VendeItem(1,SAL,FF,3,2.5)", Ok("")},
                     {"ECF.Subtotal", Ok("7,5")},
                 });
  }
  Programa().Matar();
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The receipt left open is still open, with its item, after a kill.
  Conferir(*c, {
                   {"ECF.Ativar", Ok("")},
                   {"ECF.Estado", Ok("estVenda")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.Subtotal", Ok("7,5")},
                   {"ECF.SubtotalizaCupom", Ok("")},
                   {"ECF.EfetuaPagamento(01,7.5)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.GrandeTotal", Ok("7,5")},
               });
}

class ECFVirtualTXT : public CanalTXT {
 protected:
  void IniciarTXT(const std::string& entrada) { CanalTXT::IniciarTXT(entrada, kSecaoVirtual); }
  // Runs one command file to its end and collects the named answer files
  // as a client does: read, then deleted.
  std::vector<std::string> Rodar(const std::string& nome, const std::string& texto,
                                 const std::vector<std::string>& saidas) {
    Entrada(nome, texto);
    EXPECT_TRUE(Esperar([&] { return Terminada(nome); })) << nome;
    std::vector<std::string> r;
    for (const std::string& s : saidas) {
      const std::string arquivo = Home() + "out/" + s;
      r.push_back(std::filesystem::exists(arquivo) ? LerArquivo(arquivo) : "(nenhum)");
      std::filesystem::remove(arquivo);
    }
    return r;
  }
};

// Each emulated line leaves its status in STATUS.TXT, one per line; the
// data of the good ones go to the answer file named after the input
// (SAI.CMD), one per line; a refused line writes no data.
TEST_F(ECFVirtualTXT, BematechVendeNaImpressoraDoPrograma) {
  IniciarTXT("BEMAFI32.CMD");
  // Opening activates the printer; 2 x 1.50 under substitution; the
  // receipt's number and subtotal read back.
  auto r = Rodar("BEMAFI32.CMD",
                 "003|12345678909\r\n"
                 "089|10|PAO|FF|UN|2|2|150\r\n"
                 "055\r\n"
                 "080\r\n",
                 {"STATUS.TXT", "SAI.CMD"});
  EXPECT_EQ(r[0], "6,0,0\r\n6,0,0\r\n6,0,0\r\n6,0,0\r\n");
  // An empty answer adds its line break only to a file not there yet.
  EXPECT_EQ(r[1], "\r\n000001\r\n3\r\n");
  // Closing a receipt that was never paid is refused.
  r = Rodar("BEMAFI32.CMD", "082|OBRIGADO\r\n", {"STATUS.TXT", "SAI.CMD"});
  EXPECT_EQ(r[0], "0,0,0\r\n");
  EXPECT_EQ(r[1], "(nenhum)");
  r = Rodar("BEMAFI32.CMD", "009\r\n095\r\n", {"STATUS.TXT", "SAI.CMD"});
  EXPECT_EQ(r[0], "6,0,0\r\n6,0,0\r\n");
  EXPECT_EQ(r[1], "\r\nestLivre\r\n");
}

TEST_F(ECFVirtualTXT, DarumaRespondeNoSeuArquivoDeRetorno) {
  IniciarTXT("DARUMA.CMD");
  auto r = Rodar("DARUMA.CMD", "1000;12345678909\r\n1468\r\n", {"DARUMA.RET"});
  EXPECT_EQ(r[0], "001;006;000;000;000001\r\n");
  r = Rodar("DARUMA.CMD", "1014\r\n", {"DARUMA.RET"});
  EXPECT_EQ(r[0], "001;006;000;000;\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
