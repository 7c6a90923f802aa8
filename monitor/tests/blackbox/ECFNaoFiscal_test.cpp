// The ECF family on the real program with an ordinary printer standing in
// for a fiscal one: the printer is a file in the program's home, read back
// and compared whole; its state file and journal live in the home too.

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ECFCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

using Passos = std::vector<std::pair<std::string, std::string>>;

// Lines as the printer receives them: each ends in CR LF.
std::string Linhas(std::initializer_list<std::string> ALinhas) {
  std::string r;
  for (const auto& l : ALinhas) r += l + "\r\n";
  return r;
}

// The moment a document is printed is no part of what is compared.
std::string SemHora(const std::string& ATexto) {
  static const std::regex longa(R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d)");
  static const std::regex curta(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)");
  return std::regex_replace(std::regex_replace(ATexto, longa, "DD/MM/AAAA HH:MM:SS"), curta, "DD/MM/AA HH:MM:SS");
}

class ECFNaoFiscal : public ECFCaixaPreta {
 protected:
  std::string Impressora() const { return Home() + "impressora.txt"; }
  std::unique_ptr<Cliente> Iniciar() {
    return ECFCaixaPreta::Iniciar("[ECF]\r\nModelo=1\r\nPorta=" + Impressora() + "\r\nIntervaloAposComando=0\r\n");
  }
  // What reached the printer since the last call. A printer file is made
  // anew by each activation of the port.
  std::string Impresso() {
    const std::string tudo = std::filesystem::exists(Impressora()) ? LerArquivo(Impressora()) : "";
    if (tudo.size() < lidos_) lidos_ = 0;
    std::string novo = tudo.substr(std::min(lidos_, tudo.size()));
    lidos_ = tudo.size();
    return SemHora(novo);
  }
  // The header every document starts with, at the default 48 columns.
  static std::string Cabecalho(const std::string& ACOO) {
    return Linhas({"\x0f                Nome da Empresa                 ",
                   "         Nome da Rua , 1234  -  Bairro          ",
                   "          Cidade  -  UF  -  99999-999           ",
                   " CNPJ: 01.234.567/0001-22    IE: 012.345.678.90 ",
                   "DD/MM/AAAA HH:MM:SS                   COO:" + ACOO});
  }
  // The footer; the program's default leaves no line between documents.
  std::string Rodape() const {
    return Linhas({"------------------------------------------------",
                   "N.Serie " + serie_ + "   Maq 001   v0.9.0a",
                   "Oper.                          DD/MM/AA HH:MM:SS",
                   "   ** N A O   E   C U P O M   F I S C A L **    ",
                   "================================================"});
  }
  // Activates and learns the serial number the first activation drew.
  void Ativar(Cliente& c) {
    Conferir(c, {{"ECF.Ativar", Ok("")}});
    c.Comando("ECF.NumSerie");
    const std::string r = c.Resposta().value_or("");
    ASSERT_EQ(r.rfind("OK: VOZU01NF", 0), 0u) << r;
    serie_ = r.substr(4, 20);
    Impresso();
  }

  std::string serie_;
  size_t lidos_ = 0;
};

// A sale with a consumer, an item discount, a cancelled item, a subtotal
// discount and change; the closed receipt cancelled; a whole non-fiscal
// receipt; a management report; X and Z: every answer and every printed
// document compared whole.
TEST_F(ECFNaoFiscal, DiaCompletoImpressoInteiro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {{"ECF.Modelo", Ok("ecfNaoFiscal")}});
  Ativar(*c);
  Conferir(*c, {
                   {"ECF.ProgramaAliquota(18,T)", Ok("")},
                   {"ECF.ProgramaComprovanteNaoFiscal(RECEBIMENTO)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.AbreCupom(12345678909,Fulano de Tal,Rua A 10)", Ok("")},
                   {"ECF.Estado", Ok("estVenda")},
                   {"ECF.VendeItem(7891000100103,ARROZ TIPO 1 5KG,F,2,10.00,0,KG)", Ok("")},
                   {"ECF.VendeItem(002,FEIJAO,18,1,8.00,10,UN,%,D)", Ok("")},
                   {"ECF.VendeItem(003,SABAO,F,1,3.00)", Ok("")},
                   {"ECF.CancelaItemVendido(3)", Ok("")},
                   {"ECF.CancelaItemVendido(3)", Erro("Item (003) já foi cancelado.")},
                   {"ECF.SubtotalizaCupom(-1.00)", Ok("")},
                   {"ECF.Subtotal", Ok("26,2")},
                   {"ECF.EfetuaPagamento(01,30.00)", Ok("")},
                   {"ECF.Estado", Ok("estPagamento")},
                   {"ECF.FechaCupom(Obrigado)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.NumCCF", Ok("000001")},
               });
  EXPECT_EQ(Impresso(), Cabecalho("000001") +
                            Linhas({"------------------------------------------------",
                                    "CPF/CNPJ consumidor: 12345678909                ",
                                    "Nome: Fulano de Tal                             ",
                                    "Endereco: Rua A 10                              ",
                                    "------------------------------------------------",
                                    "          COMPROVANTE  * NAO FISCAL *           ",
                                    "ITEM   CODIGO             DESCRICAO",
                                    ".             QTDxUNITARIO   Aliq    VALOR (R$)",
                                    "------------------------------------------------",
                                    "001 7891000100103 ARROZ TIPO 1 5KG              ",
                                    "      2        KGx10,00       FF          20,00",
                                    "002 002           FEIJAO                        ",
                                    "      1        UNx8,00      T18,00%        8,00",
                                    "     DESCONTO     -10,00%     R$ -0,80      7,20",
                                    "003 003           SABAO                         ",
                                    "      1        UNx3,00        FF           3,00",
                                    "CANCELADO ITEM: 003",
                                    "SUBTOTAL   R$                              27,20",
                                    "Desconto   R$                              -1,00",
                                    "\x0eTOTAL  R$          26,20\x14",
                                    "DINHEIRO                                   30,00",
                                    "\x0eTROCO  R$           3,80\x14",
                                    "Obrigado", ""}) +
                            Rodape());

  Conferir(*c, {
                   {"ECF.CancelaCupom", Ok("")},
                   {"ECF.CancelaCupom", Erro("Último Documento não é Cupom")},
                   {"ECF.NaoFiscalCompleto(01,10.00,01)", Ok("")},
                   {"ECF.AbreRelatorioGerencial", Ok("")},
                   {"ECF.Estado", Ok("estRelatorio")},
                   {"ECF.LinhaRelatorioGerencial(Primeira linha|Segunda linha)", Ok("")},
                   {"ECF.FechaRelatorio", Ok("")},
               });
  EXPECT_EQ(Impresso(),
            Cabecalho("000002") +
                Linhas({"\x0e*** CUPOM CANCELADO *** \x14", "COO do Cupom Cancelado:                   000001",
                        "Valor da Operacao  R$:                     26,20", "", "Nome do Consumidor:", "",
                        "Telefone do Cosumidor:", ""}) +
                Rodape() + Cabecalho("000003") +
                Linhas({"001          RECEBIMENTO                   10,00", "\x0eTOTAL  R$          10,00\x14",
                        "DINHEIRO                                   10,00", ""}) +
                Rodape() + Cabecalho("000004") +
                Linhas({"         GNF:000001         GRG:000001          ",
                        "------------------------------------------------",
                        "             NAO E DOCUMENTO FISCAL             ",
                        "\x0e  RELATORIO GERENCIAL   \x14", "", "Primeira linha", "Segunda linha"}) +
                Rodape());

  Conferir(*c, {
                   {"ECF.LeituraX", Ok("")},
                   {"ECF.ReducaoZ", Ok("")},
                   {"ECF.Estado", Ok("estBloqueada")},
                   {"ECF.ReducaoZ", Erro("Dia já foi fechado. Redução Z já emitida")},
                   {"ECF.GrandeTotal", Ok("31")},
               });
  // The day as the Z prints it: the sale cancelled, the non-fiscal receipt
  // paid in cash, one report; the grand total keeps every item sold.
  const std::string dia = Linhas({
      "------------------------------------------------",
      "------------------ Contadores ------------------",
      "Reducoes Z:                                 0000",
      "Leitura  X:                               000001",
      "Cancelamentos de Cupom:                   000001",
      "COO do Primeiro Cupom:                    000000",
      "COO do Ultimo Cupom:                      000005",
      "---------------- Totalizadores -----------------",
      "Totalizador Geral:                         31,00",
      "Venda Bruta Diaria:                         0,00",
      "-----------Total Vendido por Aliquota-----------",
      "Substituicao Tributaria (FF)                0,00",
      "Isencao (II)                                0,00",
      "Nao Incidencia (NN)                         0,00",
      "03                 T18,00%                  0,00",
      "Total Cancelado R$                         26,20",
      "T O T A L   R$                              0,00",
      "------------- Relatorio Gerencial --------------",
      "Relatorio Geral:                          000001",
      "--------------Formas de Pagamento---------------",
      "01  DINHEIRO                               10,00",
      "------------Comprovantes nao Fiscal-------------",
      "01  RECEBIMENTO                            10,00",
  });
  const std::string impresso = Impresso();
  const std::string z = Cabecalho("000006") + Linhas({"\x0e       REDUCAO Z        \x14"}) + dia + Rodape();
  ASSERT_GE(impresso.size(), z.size());
  EXPECT_EQ(impresso.substr(impresso.size() - z.size()), z);
  EXPECT_EQ(impresso.rfind(Cabecalho("000005") + Linhas({"\x0e       LEITURA X        \x14"}), 0), 0u) << impresso;

  // The state file keeps the closed day; the journal holds no document.
  const std::string ini = LerArquivo(Home() + "VozuECF001.INI");
  EXPECT_NE(ini.find("ReducoesZ=1"), std::string::npos) << ini;
  EXPECT_EQ(LerArquivo(Home() + "VozuECF001.BUF"), "");
}

// The program dies (SIGKILL) in the middle of a receipt: every item it
// answered OK for is in the state file, and the next program goes on with
// the same receipt and closes it.
TEST_F(ECFNaoFiscal, ProgramaMortoNoMeioDoCupomContinuaODocumento) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Ativar(*c);
  Conferir(*c, {
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(1,CAFE,F,2,7.25)", Ok("")},
                   {"ECF.VendeItem(2,PAO,I,1,3.00,1,UN,$,D)", Ok("")},
               });
  c.reset();
  Programa().Matar();
  Impresso();

  c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Ativar", Ok("")},
                   {"ECF.Estado", Ok("estVenda")},
                   {"ECF.Subtotal", Ok("16,5")},
                   {"ECF.VendeItem(3,LEITE,F,1,4.00)", Ok("")},
                   {"ECF.SubtotalizaCupom(0)", Ok("")},
                   {"ECF.EfetuaPagamento(01,20.50)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.Estado", Ok("estLivre")},
               });
  // The new program starts the printer again and prints the rest of the
  // same receipt: the third item, its total, and the footer.
  const std::string resto = Impresso();
  EXPECT_EQ(resto.rfind("\x1b@\x0f", 0), 0u) << resto;
  EXPECT_NE(resto.find(Linhas({"003 3             LEITE                         ",
                               "      1        UNx4,00        FF           4,00"})),
            std::string::npos)
      << resto;
  EXPECT_NE(resto.find(Linhas({"\x0eTOTAL  R$          20,50\x14"})), std::string::npos) << resto;
  EXPECT_EQ(resto.find("COO:000002"), std::string::npos) << resto;
  const std::string ini = LerArquivo(Home() + "VozuECF001.INI");
  EXPECT_NE(ini.find("GrandeTotal=21.5"), std::string::npos) << ini;  // gross, before the item discount
  EXPECT_NE(ini.find("NumCupom=1"), std::string::npos) << ini;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
