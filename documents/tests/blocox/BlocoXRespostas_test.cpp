// The Bloco X answers read from their texts field by field: the simple
// answers, the history and file lists, the taxpayer's pendencies per
// fiscal printer and per stock date, the developer's establishments, the
// stock flag's texts, a wrong root and a date that is no date.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXRespostas.h"
#include "documents/tests/blocox/RespostasBlocoXDeTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::blocox {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

// Checks that every kind of Bloco X answer puts its elements into the matching fields of its
// reader. Ler loads a text into the reader and reads it, giving true when the root fits; after
// that the test looks at plain public fields and at lists whose items are reached by index in
// document order. Nested groups form lists within items, such as the receipts of one pendency of
// one printer, so many checks are about an item keeping to its own data. Dates are compared as
// TDateTime numbers, and a date that cannot be encoded makes LerXml throw.
TEST(RespostasBlocoX, TransmissaoLeReciboSituacaoEMensagem) {
  TRetTransmitirBlocoX r;
  ASSERT_TRUE(Ler(r, "<Resposta Versao=\"1.0\"><Recibo>ARQ77</Recibo><SituacaoProcessamentoCodigo>0"
                     "</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>Aguardando"
                     "</SituacaoProcessamentoDescricao><Mensagem>Recebido &amp; enfileirado</Mensagem></Resposta>"));
  EXPECT_EQ(r.Recibo, "ARQ77");
  // The text says 0, which is also the initial value, so this check cannot tell a code that was
  // read from one that was missed; the description beside it can.
  EXPECT_EQ(r.SituacaoProcCod, 0);
  EXPECT_EQ(r.SituacaoProcStr, "Aguardando");
  // The escaped ampersand is decoded once, and the field holds plain text.
  EXPECT_EQ(r.Mensagem, "Recebido & enfileirado");
}

// The processing query, the cancellation and the reprocessing share the
// root and the fields; a code with other characters keeps its digits.
TEST(RespostasBlocoX, ManutencaoNasTresOperacoes) {
  // One text serves all three readers. Its processing code is written 4a to show that the letter
  // is dropped and 4 is kept.
  const std::string texto =
      "<RespostaManutencao><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo><SituacaoOperacaoDescricao>"
      "Realizada</SituacaoOperacaoDescricao><Recibo>ARQ9</Recibo><SituacaoProcessamentoCodigo>4a"
      "</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>Cancelado</SituacaoProcessamentoDescricao>"
      "</RespostaManutencao>";
  TRetConsultaArquivoBlocoX consulta;
  TRetCancelarBlocoX cancelar;
  TRetReprocessarBlocoX reprocessar;
  // The casts to the common base are needed because a braced list in a range-for must have a
  // single element type, and the three addresses are of three different pointer types.
  for (TRetManutencaoBlocoX* r : {static_cast<TRetManutencaoBlocoX*>(&consulta),
                                  static_cast<TRetManutencaoBlocoX*>(&cancelar),
                                  static_cast<TRetManutencaoBlocoX*>(&reprocessar)}) {
    // Ler takes the base class by reference here, so the reading runs through the shared
    // TRetManutencaoBlocoX interface. Each reader is still fresh, which keeps one pass from hiding
    // a failure of the next.
    ASSERT_TRUE(Ler(*r, texto));
    EXPECT_EQ(r->SituacaoOperCod, 1);
    EXPECT_EQ(r->SituacaoOperStr, "Realizada");
    EXPECT_EQ(r->Recibo, "ARQ9");
    EXPECT_EQ(r->SituacaoProcCod, 4);
    EXPECT_EQ(r->SituacaoProcStr, "Cancelado");
  }
}

// The file content stays the text found in the element. The reader does not decode it, so a caller
// who wants the bytes has to do that.
TEST(RespostasBlocoX, DownloadLeOArquivoComoVeio) {
  TRetDownloadBlocoX r;
  ASSERT_TRUE(Ler(r, "<RespostaDownloadArquivo><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                     "<SituacaoOperacaoDescricao>Ok</SituacaoOperacaoDescricao><Recibo>ARQ5</Recibo>"
                     "<Arquivo>UEsDBBQAAAAIAA==</Arquivo></RespostaDownloadArquivo>"));
  EXPECT_EQ(r.SituacaoOperCod, 1);
  EXPECT_EQ(r.SituacaoOperStr, "Ok");
  EXPECT_EQ(r.Recibo, "ARQ5");
  EXPECT_EQ(r.Arquivo, "UEsDBBQAAAAIAA==");
}

// The root belongs to the transmission answer while the elements inside are those a maintenance
// answer would have. The reader must decide by the root and not pick up fields because their names
// fit.
TEST(RespostasBlocoX, RaizErradaDeixaOsValoresIniciais) {
  TRetConsultaArquivoBlocoX r;
  EXPECT_FALSE(Ler(r, "<Resposta><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo><Recibo>ARQ1</Recibo>"
                      "<SituacaoProcessamentoCodigo>2</SituacaoProcessamentoCodigo></Resposta>"));
  // The text holds 1 here and 2 for the processing code, so a 0 in both places means that nothing
  // was read.
  EXPECT_EQ(r.SituacaoOperCod, 0);
  EXPECT_EQ(r.Recibo, "");
  EXPECT_EQ(r.SituacaoProcCod, 0);
  EXPECT_EQ(r.SituacaoOperStr, "");
}

// The three events differ in every field, so a swapped, repeated or skipped item shows up as a
// mismatch at its index.
TEST(RespostasBlocoX, HistoricoComTresEventosEmOrdem) {
  TRetConsHistBlocoX r;
  ASSERT_TRUE(Ler(r, "<RespostaConsultarHistoricoArquivo><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                     "<SituacaoOperacaoDescricao>Encontrado</SituacaoOperacaoDescricao><Recibo>ARQ3</Recibo><Eventos>"
                     "<Evento><DataHora>2024-03-05T10:11:12</DataHora><Codigo>1</Codigo><Descricao>Recepcao"
                     "</Descricao><Motivo></Motivo></Evento>"
                     "<Evento><DataHora>2024-03-05T10:20:00</DataHora><Codigo>3</Codigo><Descricao>Processamento"
                     "</Descricao><Motivo>Sem pendencias</Motivo></Evento>"
                     "<Evento><DataHora>2024-03-06T08:00:59</DataHora><Codigo>5</Codigo><Descricao>Cancelamento"
                     "</Descricao><Motivo>Pedido do contribuinte</Motivo></Evento>"
                     "</Eventos></RespostaConsultarHistoricoArquivo>"));
  EXPECT_EQ(r.SituacaoOperCod, 1);
  EXPECT_EQ(r.SituacaoOperStr, "Encontrado");
  EXPECT_EQ(r.Recibo, "ARQ3");
  // The loop below indexes up to 2, so a shorter list has to end the test here.
  ASSERT_EQ(r.Eventos.Count(), 3);
  // The table runs parallel to the list: row i describes event i, in the order of the text. The
  // first event has an empty Motivo element, which must read as empty text and not take the reason
  // of the next event.
  const struct {
    vero::rtl::TDateTime dataHora;
    int codigo;
    const char* descricao;
    const char* motivo;
  } esperados[] = {{EncodeDateTime(2024, 3, 5, 10, 11, 12, 0), 1, "Recepcao", ""},
                   {EncodeDateTime(2024, 3, 5, 10, 20, 0, 0), 3, "Processamento", "Sem pendencias"},
                   {EncodeDateTime(2024, 3, 6, 8, 0, 59, 0), 5, "Cancelamento", "Pedido do contribuinte"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TRetEventoBlocoX& e = *r.Eventos[i];
    // A TDateTime is a floating-point number of days, with the time as its fraction, so the
    // comparison allows for rounding in the last places.
    EXPECT_DOUBLE_EQ(e.DataHora, esperados[i].dataHora);
    EXPECT_EQ(e.Codigo, esperados[i].codigo);
    EXPECT_EQ(e.Descricao, esperados[i].descricao);
    EXPECT_EQ(e.Motivo, esperados[i].motivo);
  }
}

// With no Eventos group the answer still counts as read: Ler gives true and the operation code 2
// arrives. An empty list is therefore no sign of a failed reading.
TEST(RespostasBlocoX, HistoricoSemEventosDaListaVazia) {
  TRetConsHistBlocoX r;
  ASSERT_TRUE(Ler(r, "<RespostaConsultarHistoricoArquivo><SituacaoOperacaoCodigo>2</SituacaoOperacaoCodigo>"
                     "<SituacaoOperacaoDescricao>Recibo inexistente</SituacaoOperacaoDescricao>"
                     "</RespostaConsultarHistoricoArquivo>"));
  EXPECT_EQ(r.SituacaoOperCod, 2);
  EXPECT_EQ(r.Eventos.Count(), 0);
}

// The first file has every element and the second leaves several out, so the second shows both the
// defaults and that nothing is carried over from the item before it.
TEST(RespostasBlocoX, ListaDeArquivosCampoACampo) {
  TRetListarBlocoX r;
  ASSERT_TRUE(Ler(r, "<RespostaListarArquivos><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                     "<SituacaoOperacaoDescricao>Listados</SituacaoOperacaoDescricao><IE>254123456</IE><Arquivos>"
                     "<Arquivo><Recibo>ARQ1</Recibo><HashArquivo>ab12</HashArquivo><NumeroFabricacaoEcf>BE01"
                     "</NumeroFabricacaoEcf><DataReferencia>2024-03-04</DataReferencia><DataHoraRecepcao>"
                     "2024-03-05T10:11:12</DataHoraRecepcao><DataHoraProcessamento>2024-03-05T10:20:00"
                     "</DataHoraProcessamento><TipoRecepcaoCodigo>1</TipoRecepcaoCodigo><TipoRecepcaoDescricao>"
                     "Web service</TipoRecepcaoDescricao><SituacaoProcessamentoCodigo>1</SituacaoProcessamentoCodigo>"
                     "<SituacaoProcessamentoDescricao>Processado</SituacaoProcessamentoDescricao></Arquivo>"
                     "<Arquivo><Recibo>ARQ2</Recibo><HashArquivo>cd34</HashArquivo><NumeroFabricacaoEcf>BE02"
                     "</NumeroFabricacaoEcf><DataReferencia>2024-03-05</DataReferencia><TipoRecepcaoCodigo>2"
                     "</TipoRecepcaoCodigo><SituacaoProcessamentoCodigo>0</SituacaoProcessamentoCodigo></Arquivo>"
                     "</Arquivos></RespostaListarArquivos>"));
  EXPECT_EQ(r.SituacaoOperCod, 1);
  EXPECT_EQ(r.SituacaoOperStr, "Listados");
  EXPECT_EQ(r.IE, "254123456");
  ASSERT_EQ(r.Arquivos.Count(), 2);
  const TRetArquivoBlocoX& a = *r.Arquivos[0];
  EXPECT_EQ(a.Recibo, "ARQ1");
  EXPECT_EQ(a.HashArquivo, "ab12");
  EXPECT_EQ(a.NumeroFabricacaoEcf, "BE01");
  // A date without a time gives a whole day, whereas the two fields after it also carry the time
  // of day.
  EXPECT_DOUBLE_EQ(a.DataReferencia, EncodeDate(2024, 3, 4));
  EXPECT_DOUBLE_EQ(a.DataHoraRecepcao, EncodeDateTime(2024, 3, 5, 10, 11, 12, 0));
  EXPECT_DOUBLE_EQ(a.DataHoraProcessamento, EncodeDateTime(2024, 3, 5, 10, 20, 0, 0));
  EXPECT_EQ(a.TipoRecepcaoCodigo, 1);
  EXPECT_EQ(a.TipoRecepcaoDescricao, "Web service");
  EXPECT_EQ(a.SituacaoProcessamentoCodigo, 1);
  EXPECT_EQ(a.SituacaoProcessamentoDescricao, "Processado");
  // Absent dates read as 0.
  const TRetArquivoBlocoX& b = *r.Arquivos[1];
  EXPECT_EQ(b.Recibo, "ARQ2");
  EXPECT_DOUBLE_EQ(b.DataReferencia, EncodeDate(2024, 3, 5));
  // The first item has a reception time, so a value other than 0 here would mean that it had
  // leaked into the second one.
  EXPECT_DOUBLE_EQ(b.DataHoraRecepcao, 0);
  EXPECT_EQ(b.TipoRecepcaoCodigo, 2);
  // The code 2 is present without its description. The reader leaves the text empty and does not
  // derive one from the code.
  EXPECT_EQ(b.TipoRecepcaoDescricao, "");
}

// The largest answer, four levels deep: printer, pendency, its receipts, and beside them the stock
// dates with pendencies of their own. Pendencias, Avisos and the two totals have the same names
// under Ecf and under the stock groups, so each must be looked up inside its own parent.
TEST(RespostasBlocoX, PendenciasDoContribuintePorEcfEPorEstoque) {
  TRetConsPendContribuinteBlocoX r;
  ASSERT_TRUE(Ler(
      r,
      "<RespostaConsultarPendenciasContribuinte><IE>254123456</IE><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
      "<SituacaoOperacaoDescricao>Consultadas</SituacaoOperacaoDescricao><DataInicioObrigacao>2023-01-01"
      "</DataInicioObrigacao><TransmiteEstoque>FALSE</TransmiteEstoque><ReducoesZ>"
      "<Ecf><NumeroFabricacaoEcf>BE01</NumeroFabricacaoEcf><SituacaoPafEcfCodigo>2</SituacaoPafEcfCodigo>"
      "<SituacaoPafEcfDescricao>Autorizado</SituacaoPafEcfDescricao><QuantidadePendencias>2</QuantidadePendencias>"
      "<QuantidadeAvisos>1</QuantidadeAvisos><Pendencias>"
      "<Pendencia><Codigo>10</Codigo><Descricao>Reducao Z nao transmitida</Descricao><Quantidade>2</Quantidade>"
      "<Recibos><Recibo>R1</Recibo><Recibo>R2</Recibo></Recibos></Pendencia>"
      "<Pendencia><Codigo>11</Codigo><Descricao>Arquivo com erro</Descricao><Quantidade>1</Quantidade></Pendencia>"
      "</Pendencias><Avisos><Aviso><Codigo>7</Codigo><Descricao>Versao antiga</Descricao></Aviso></Avisos></Ecf>"
      "<Ecf><NumeroFabricacaoEcf>BE02</NumeroFabricacaoEcf><SituacaoPafEcfCodigo>1</SituacaoPafEcfCodigo>"
      "<SituacaoPafEcfDescricao>Em uso</SituacaoPafEcfDescricao><QuantidadePendencias>0</QuantidadePendencias>"
      "<QuantidadeAvisos>0</QuantidadeAvisos></Ecf></ReducoesZ>"
      "<Estoques><QuantidadePendencias>1</QuantidadePendencias><QuantidadeAvisos>3</QuantidadeAvisos>"
      "<Estoque><DataReferencia>2023-12-31</DataReferencia><Pendencias><Pendencia><Codigo>20</Codigo>"
      "<Descricao>Estoque nao transmitido</Descricao><Quantidade>1</Quantidade></Pendencia></Pendencias>"
      "</Estoque></Estoques></RespostaConsultarPendenciasContribuinte>"));
  EXPECT_EQ(r.IE, "254123456");
  EXPECT_EQ(r.SituacaoOperCod, 1);
  EXPECT_EQ(r.SituacaoOperStr, "Consultadas");
  EXPECT_DOUBLE_EQ(r.DataInicioObrigacao, EncodeDate(2023, 1, 1));
  // False is the telling value for this flag, because a reader that missed the element would leave
  // it true.
  EXPECT_FALSE(r.TransmiteEstoque);

  ASSERT_EQ(r.ReducoesZ.ECFs.Count(), 2);
  const TRetECFBlocoX& e1 = *r.ReducoesZ.ECFs[0];
  EXPECT_EQ(e1.NumeroFabricacaoEcf, "BE01");
  EXPECT_EQ(e1.SituacaoPafEcfCodigo, 2);
  EXPECT_EQ(e1.SituacaoPafEcfDescricao, "Autorizado");
  // For this printer the announced totals agree with the lists, 2 pendencies and 1 notice; the
  // stock group below shows that they need not.
  EXPECT_EQ(e1.QuantidadePendencias, 2);
  EXPECT_EQ(e1.QuantidadeAvisos, 1);
  ASSERT_EQ(e1.Pendencias.Count(), 2);
  EXPECT_EQ(e1.Pendencias[0]->Codigo, 10);
  EXPECT_EQ(e1.Pendencias[0]->Descricao, "Reducao Z nao transmitida");
  EXPECT_EQ(e1.Pendencias[0]->Quantidade, 2);
  ASSERT_EQ(e1.Pendencias[0]->Recibos.Count(), 2);
  EXPECT_EQ(e1.Pendencias[0]->Recibos[0]->Recibo, "R1");
  EXPECT_EQ(e1.Pendencias[0]->Recibos[1]->Recibo, "R2");
  EXPECT_EQ(e1.Pendencias[1]->Codigo, 11);
  // The second pendency has no Recibos group and must not take over R1 and R2 from the first,
  // which sits right before it in the text.
  EXPECT_EQ(e1.Pendencias[1]->Recibos.Count(), 0);
  ASSERT_EQ(e1.Avisos.Count(), 1);
  EXPECT_EQ(e1.Avisos[0]->Codigo, 7);
  EXPECT_EQ(e1.Avisos[0]->Descricao, "Versao antiga");
  const TRetECFBlocoX& e2 = *r.ReducoesZ.ECFs[1];
  EXPECT_EQ(e2.NumeroFabricacaoEcf, "BE02");
  EXPECT_EQ(e2.SituacaoPafEcfDescricao, "Em uso");
  // The second printer announces zeros and leaves both groups out. Its lists must be empty even
  // though the first printer's were filled in the same reading.
  EXPECT_EQ(e2.Pendencias.Count(), 0);
  EXPECT_EQ(e2.Avisos.Count(), 0);

  EXPECT_EQ(r.Estoque.QuantidadePendencias, 1);
  // The text announces 3 notices and lists none. The field repeats what the text says, so code
  // that walks the notices must go by Count and not by this number.
  EXPECT_EQ(r.Estoque.QuantidadeAvisos, 3);
  // Estoque is a list itself and carries the two totals as fields next to its items, which is why
  // it is both counted and indexed directly, whereas the printers sit one step further down in
  // ReducoesZ.ECFs.
  ASSERT_EQ(r.Estoque.Count(), 1);
  EXPECT_DOUBLE_EQ(r.Estoque[0]->DataReferencia, EncodeDate(2023, 12, 31));
  ASSERT_EQ(r.Estoque[0]->Pendencias.Count(), 1);
  EXPECT_EQ(r.Estoque[0]->Pendencias[0]->Codigo, 20);
  EXPECT_EQ(r.Estoque[0]->Pendencias[0]->Descricao, "Estoque nao transmitido");
  EXPECT_EQ(r.Estoque[0]->Avisos.Count(), 0);
}

// Among these cases only the word false, in capitals or small letters, and 0 turn the flag off.
// The number 2, the word sim, an empty element and no element at all leave it on, so an unknown
// text means true.
TEST(RespostasBlocoX, TransmiteEstoquePorTexto) {
  const struct {
    const char* elemento;
    bool esperado;
  } casos[] = {
      {"<TransmiteEstoque>FALSE</TransmiteEstoque>", false}, {"<TransmiteEstoque>false</TransmiteEstoque>", false},
      {"<TransmiteEstoque>0</TransmiteEstoque>", false},     {"<TransmiteEstoque>True</TransmiteEstoque>", true},
      {"<TransmiteEstoque>2</TransmiteEstoque>", true},      {"<TransmiteEstoque></TransmiteEstoque>", true},
      {"<TransmiteEstoque>sim</TransmiteEstoque>", true},    {"", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.elemento);
    TRetConsPendContribuinteBlocoX contribuinte;
    // The same element is put into two answers because the rule must hold for both: here directly
    // under the root, and below inside an establishment.
    ASSERT_TRUE(Ler(contribuinte, std::string("<RespostaConsultarPendenciasContribuinte><IE>1</IE>") + c.elemento +
                                      "</RespostaConsultarPendenciasContribuinte>"));
    EXPECT_EQ(contribuinte.TransmiteEstoque, c.esperado);
    TRetConsPendDesenvolvedorPafEcfBlocoX desenvolvedor;
    // The literals side by side are joined before the std::string is built, so the flag lands
    // inside the Estabelecimento element, after its IE.
    ASSERT_TRUE(Ler(desenvolvedor, std::string("<RespostaConsultarPendenciasDesenvolvedorPafEcf><Estabelecimentos>"
                                               "<Estabelecimento><IE>1</IE>") +
                                       c.elemento + "</Estabelecimento></Estabelecimentos>"
                                                    "</RespostaConsultarPendenciasDesenvolvedorPafEcf>"));
    // The item is dereferenced on the next line, so it must exist first.
    ASSERT_EQ(desenvolvedor.Estabelecimentos.Count(), 1);
    EXPECT_EQ(desenvolvedor.Estabelecimentos[0]->TransmiteEstoque, c.esperado);
  }
}

// The two establishments spell the start date differently, DatainicioObrigacao in the first and
// DataInicioObrigacao in the second, and both have to be found.
TEST(RespostasBlocoX, DesenvolvedorLeADataComIMinusculo) {
  TRetConsPendDesenvolvedorPafEcfBlocoX r;
  ASSERT_TRUE(Ler(r, "<RespostaConsultarPendenciasDesenvolvedorPafEcf><SituacaoOperacaoCodigo>1"
                     "</SituacaoOperacaoCodigo><SituacaoOperacaoDescricao>Ok</SituacaoOperacaoDescricao>"
                     "<Estabelecimentos><Estabelecimento><IE>111</IE><NomeEmpresarial>LOJA A &amp; B</NomeEmpresarial>"
                     "<DatainicioObrigacao>2023-02-01</DatainicioObrigacao><TransmiteEstoque>0</TransmiteEstoque>"
                     "<QuantidadePendencias>2</QuantidadePendencias><QuantidadeAvisos>1</QuantidadeAvisos>"
                     "</Estabelecimento><Estabelecimento><IE>222</IE><NomeEmpresarial>LOJA C</NomeEmpresarial>"
                     "<DataInicioObrigacao>2023-05-01</DataInicioObrigacao></Estabelecimento></Estabelecimentos>"
                     "</RespostaConsultarPendenciasDesenvolvedorPafEcf>"));
  EXPECT_EQ(r.SituacaoOperCod, 1);
  EXPECT_EQ(r.SituacaoOperStr, "Ok");
  ASSERT_EQ(r.Estabelecimentos.Count(), 2);
  const TRetEstabelecimentoBlocoX& a = *r.Estabelecimentos[0];
  EXPECT_EQ(a.IE, "111");
  // The ampersand in the company name arrives decoded, also for text inside a list item.
  EXPECT_EQ(a.NomeEmpresarial, "LOJA A & B");
  EXPECT_DOUBLE_EQ(a.DataInicioObrigacao, EncodeDate(2023, 2, 1));
  EXPECT_FALSE(a.TransmiteEstoque);
  EXPECT_EQ(a.QuantidadePendencias, 2);
  EXPECT_EQ(a.QuantidadeAvisos, 1);
  // The reader matches element names whatever their letter case, so the
  // taxpayer answer's spelling reads too.
  const TRetEstabelecimentoBlocoX& b = *r.Estabelecimentos[1];
  EXPECT_EQ(b.IE, "222");
  EXPECT_DOUBLE_EQ(b.DataInicioObrigacao, EncodeDate(2023, 5, 1));
  // The first establishment switched its flag off with 0. The second has no such element and must
  // come out true, so the default applies to each item and not to the answer as a whole.
  EXPECT_TRUE(b.TransmiteEstoque);
}

// Month 13 and day 45 do not exist. The reader throws and does not fall back to 0, which is what
// an absent date gives, so a caller can tell a damaged answer from an incomplete one.
TEST(RespostasBlocoX, DataQueNaoEhDataFalha) {
  TRetListarBlocoX r;
  // The bad date sits inside a list item, and its exception still has to travel out of the nested
  // reading to the caller of LerXml.
  r.Leitor().SetArquivo("<RespostaListarArquivos><Arquivos><Arquivo><Recibo>ARQ1</Recibo><DataReferencia>2024-13-45"
                        "</DataReferencia></Arquivo></Arquivos></RespostaListarArquivos>");
  EXPECT_ANY_THROW(r.LerXml());
}

}  // namespace
}  // namespace vero::documents::blocox
