// Bloco X answers with groups missing or nested deep: lists stay empty,
// counts 0, and every pendency, receipt and notice lands in the item whose
// group holds it.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXRespostas.h"
#include "documents/tests/blocox/RespostasBlocoXDeTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::blocox {
namespace {

using vero::rtl::EncodeDate;

// Reads short hand-written answers whose groups are absent, empty, nested or badly typed, and
// checks what the reader objects hold afterwards. Each case fills a fresh reader through Ler,
// which gives true when the root is the one that reader wants and false otherwise, and then
// compares its public fields and list counts. A missing piece must cost nothing but its own value:
// the rest of the answer is still read. A malformed time is the exception, and there the test
// drives Leitor and LerXml itself because the reading has to throw.
TEST(RespostasBlocoXBordas, TaxpayerAnswerWithoutItsGroups) {
  TRetConsPendContribuinteBlocoX r;
  ASSERT_TRUE(Ler(r, "<RespostaConsultarPendenciasContribuinte><IE>254123456</IE>"
                     "<SituacaoOperacaoDescricao>Sem pendencias</SituacaoOperacaoDescricao>"
                     "</RespostaConsultarPendenciasContribuinte>"));
  EXPECT_EQ(r.IE, "254123456");
  EXPECT_EQ(r.SituacaoOperCod, 0);
  EXPECT_EQ(r.SituacaoOperStr, "Sem pendencias");
  EXPECT_DOUBLE_EQ(r.DataInicioObrigacao, 0);
  // The flag is the one field here whose default is not zero or empty: with no TransmiteEstoque
  // element it reads true, so a caller cannot tell an absent flag from an explicit true.
  EXPECT_TRUE(r.TransmiteEstoque);
  EXPECT_EQ(r.ReducoesZ.ECFs.Count(), 0);
  EXPECT_EQ(r.Estoque.Count(), 0);
  EXPECT_EQ(r.Estoque.QuantidadePendencias, 0);
  EXPECT_EQ(r.Estoque.QuantidadeAvisos, 0);
}

// Stock dates carry pendencies with receipts and notices just as printers
// do; a printer with notices only has no pendency.
TEST(RespostasBlocoXBordas, StockDatesAndPrintersWithTheirOwnItems) {
  TRetConsPendContribuinteBlocoX r;
  ASSERT_TRUE(Ler(
      r,
      "<RespostaConsultarPendenciasContribuinte><IE>1</IE><ReducoesZ>"
      "<Ecf><NumeroFabricacaoEcf>BE07</NumeroFabricacaoEcf><QuantidadeAvisos>1</QuantidadeAvisos>"
      "<Avisos><Aviso><Codigo>3</Codigo><Descricao>Aviso do ECF</Descricao></Aviso></Avisos></Ecf>"
      "</ReducoesZ><Estoques><QuantidadePendencias>2</QuantidadePendencias><QuantidadeAvisos>2</QuantidadeAvisos>"
      "<Estoque><DataReferencia>2023-06-30</DataReferencia><Pendencias>"
      "<Pendencia><Codigo>20</Codigo><Descricao>Nao transmitido</Descricao><Quantidade>2</Quantidade>"
      "<Recibos><Recibo>E1</Recibo><Recibo>E2</Recibo></Recibos></Pendencia></Pendencias>"
      "<Avisos><Aviso><Codigo>8</Codigo><Descricao>Primeiro</Descricao></Aviso>"
      "<Aviso><Codigo>9</Codigo><Descricao>Segundo</Descricao></Aviso></Avisos></Estoque>"
      "<Estoque><DataReferencia>2023-12-31</DataReferencia>"
      "<Avisos><Aviso><Codigo>10</Codigo><Descricao>Terceiro</Descricao></Aviso></Avisos></Estoque>"
      "</Estoques></RespostaConsultarPendenciasContribuinte>"));
  ASSERT_EQ(r.ReducoesZ.ECFs.Count(), 1);
  const TRetECFBlocoX& ecf = *r.ReducoesZ.ECFs[0];
  EXPECT_EQ(ecf.NumeroFabricacaoEcf, "BE07");
  // This printer has neither the total nor the group of pendencies, so both stay at zero although
  // its notices are read. The pendencies of the stock date further on must not end up here.
  EXPECT_EQ(ecf.QuantidadePendencias, 0);
  EXPECT_EQ(ecf.Pendencias.Count(), 0);
  // An ASSERT guards each count whose items are indexed next, since going on with a short list
  // would read past its end.
  ASSERT_EQ(ecf.Avisos.Count(), 1);
  EXPECT_EQ(ecf.Avisos[0]->Codigo, 3);

  // The totals are read from the Estoques element and not worked out from the items: the text
  // announces 2 notices while its two dates list 2 + 1 = 3, and 2 pendencies while only one is
  // listed.
  EXPECT_EQ(r.Estoque.QuantidadePendencias, 2);
  EXPECT_EQ(r.Estoque.QuantidadeAvisos, 2);
  ASSERT_EQ(r.Estoque.Count(), 2);
  const TRetConsPendContrEstoqueBlocoX& a = *r.Estoque[0];
  EXPECT_DOUBLE_EQ(a.DataReferencia, EncodeDate(2023, 6, 30));
  ASSERT_EQ(a.Pendencias.Count(), 1);
  // Quantidade is a field of the pendency with its own element; the two receipts are counted apart
  // from it by the list.
  EXPECT_EQ(a.Pendencias[0]->Quantidade, 2);
  ASSERT_EQ(a.Pendencias[0]->Recibos.Count(), 2);
  EXPECT_EQ(a.Pendencias[0]->Recibos[0]->Recibo, "E1");
  EXPECT_EQ(a.Pendencias[0]->Recibos[1]->Recibo, "E2");
  ASSERT_EQ(a.Avisos.Count(), 2);
  EXPECT_EQ(a.Avisos[0]->Codigo, 8);
  EXPECT_EQ(a.Avisos[1]->Descricao, "Segundo");
  const TRetConsPendContrEstoqueBlocoX& b = *r.Estoque[1];
  EXPECT_DOUBLE_EQ(b.DataReferencia, EncodeDate(2023, 12, 31));
  // The second date has no Pendencias group. A search that strayed outside its own Estoque element
  // would find code 20 of the first date here.
  EXPECT_EQ(b.Pendencias.Count(), 0);
  ASSERT_EQ(b.Avisos.Count(), 1);
  EXPECT_EQ(b.Avisos[0]->Codigo, 10);
  EXPECT_EQ(b.Avisos[0]->Descricao, "Terceiro");
}

// An empty list group and an absent one read alike.
TEST(RespostasBlocoXBordas, EmptyOrAbsentListGroups) {
  // Three spellings of the same thing: an open and close pair, a self-closed element, and no
  // element.
  for (const char* grupo : {"<Eventos></Eventos>", "<Eventos/>", ""}) {
    SCOPED_TRACE(grupo);
    TRetConsHistBlocoX h;
    ASSERT_TRUE(Ler(h, std::string("<RespostaConsultarHistoricoArquivo><Recibo>R1</Recibo>") + grupo +
                           "</RespostaConsultarHistoricoArquivo>"));
    EXPECT_EQ(h.Recibo, "R1");
    EXPECT_EQ(h.Eventos.Count(), 0);
  }
  for (const char* grupo : {"<Arquivos></Arquivos>", ""}) {
    SCOPED_TRACE(grupo);
    TRetListarBlocoX l;
    ASSERT_TRUE(Ler(l, std::string("<RespostaListarArquivos><IE>9</IE>") + grupo + "</RespostaListarArquivos>"));
    EXPECT_EQ(l.IE, "9");
    EXPECT_EQ(l.Arquivos.Count(), 0);
  }
  TRetConsPendDesenvolvedorPafEcfBlocoX d;
  ASSERT_TRUE(Ler(d, "<RespostaConsultarPendenciasDesenvolvedorPafEcf><SituacaoOperacaoCodigo>1"
                     "</SituacaoOperacaoCodigo></RespostaConsultarPendenciasDesenvolvedorPafEcf>"));
  EXPECT_EQ(d.SituacaoOperCod, 1);
  EXPECT_EQ(d.Estabelecimentos.Count(), 0);
}

// Integers keep their digits, blanks around them and all; an absent or
// empty element gives 0 or empty text; accented text comes through whole.
TEST(RespostasBlocoXBordas, ValuesMissingOrOddlyWritten) {
  struct Caso {
    const char* codigo;
    int esperado;
  };
  // Traced through the cases, " 12 " gives 12, while an empty element, the letter x without a
  // digit, and no element at all each give 0.
  for (const Caso& c : {Caso{"<SituacaoProcessamentoCodigo> 12 </SituacaoProcessamentoCodigo>", 12},
                        Caso{"<SituacaoProcessamentoCodigo></SituacaoProcessamentoCodigo>", 0},
                        Caso{"<SituacaoProcessamentoCodigo>x</SituacaoProcessamentoCodigo>", 0}, Caso{"", 0}}) {
    SCOPED_TRACE(c.codigo);
    TRetTransmitirBlocoX r;
    ASSERT_TRUE(Ler(r, std::string("<Resposta>") + c.codigo +
                           "<SituacaoProcessamentoDescricao>Situação válida</SituacaoProcessamentoDescricao>"
                           "</Resposta>"));
    EXPECT_EQ(r.SituacaoProcCod, c.esperado);
    // The description follows the odd code in the text, so reading it also shows that a bad
    // integer does not stop the elements after it.
    EXPECT_EQ(r.SituacaoProcStr, "Situação válida");
    EXPECT_EQ(r.Recibo, "");
    EXPECT_EQ(r.Mensagem, "");
  }
}

// Each maintenance answer, and the download, wants its own root.
TEST(RespostasBlocoXBordas, WrongRootsLeaveInitialValues) {
  // Code and receipt both differ from the initial 0 and empty text, so a field filled in spite of
  // the wrong root would show.
  const std::string corpo = "<SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo><Recibo>R</Recibo>";
  TRetCancelarBlocoX cancelar;
  EXPECT_FALSE(Ler(cancelar, "<RespostaDownloadArquivo>" + corpo + "</RespostaDownloadArquivo>"));
  EXPECT_EQ(cancelar.SituacaoOperCod, 0);
  EXPECT_EQ(cancelar.Recibo, "");
  TRetDownloadBlocoX download;
  EXPECT_FALSE(Ler(download, "<RespostaManutencao>" + corpo + "</RespostaManutencao>"));
  EXPECT_EQ(download.SituacaoOperCod, 0);
  EXPECT_EQ(download.Recibo, "");
  TRetConsHistBlocoX historico;
  // The list is guarded by the root as well: an event inside a foreign root must not be added.
  EXPECT_FALSE(Ler(historico, "<RespostaManutencao>" + corpo + "<Eventos><Evento><Codigo>1</Codigo></Evento>"
                              "</Eventos></RespostaManutencao>"));
  EXPECT_EQ(historico.Eventos.Count(), 0);
}

// Hour 25 and minute 61 are out of range. Such a value is an error for the whole reading, unlike
// an absent element, which keeps its default.
TEST(RespostasBlocoXBordas, AnEventTimeThatIsNoTimeFails) {
  TRetConsHistBlocoX r;
  // Loading stands outside the check, so only an exception from LerXml itself satisfies the test.
  r.Leitor().SetArquivo("<RespostaConsultarHistoricoArquivo><Eventos><Evento><DataHora>2024-03-05T25:61:00"
                        "</DataHora></Evento></Eventos></RespostaConsultarHistoricoArquivo>");
  EXPECT_ANY_THROW(r.LerXml());
}

}  // namespace
}  // namespace vero::documents::blocox
