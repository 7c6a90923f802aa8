// The MDF-e event forms judged by pdftotext (titles, event data and the
// description lines), pdfinfo (document information, pages) and zbarimg
// (the manifest's key), and the printer's pairing of events and manifests.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "documents/tests/forms/DAMDFeDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::TPdfJudge;
using TE = VozuDFeConversao::TVozuTipoEvento;
using VozuDFeConversao::TVozuTipoAmbiente;

// Squeezes a run of spaces to one, because the layout text pads columns with as many spaces as the
// page needs: "RUA A,   10" becomes "RUA A, 10". Only the space character is squeezed. Line breaks
// stay, and tests below rely on them to tell where a line ends.
std::string Compacto(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}

::testing::AssertionResult NaOrdemC(const std::string& ATexto, std::vector<std::string> AOrdem) {
  // The expected strings are squeezed like the text. Otherwise one with two spaces in a row could
  // not match.
  for (std::string& s : AOrdem) s = Compacto(s);
  return NaOrdem(Compacto(ATexto), AOrdem);
}

// Adds event building to the manifest fixture. Events go into the same mdfes object that the
// printer reads, so a test sets up manifests and events first and prints afterwards.
class TEventosMDFe : public TDAMDFeTeste {
 protected:
  // Appends a registered event for the given manifest. With a null manifest the event gets the key
  // made from number 999, which the manifests in these tests do not have, so it stays without a
  // partner. The returned reference is for adjusting the event before printing; the test that
  // needs two events again reads them back by index.
  TEventoMDFeItem& Evento(const TMDFe* AMDFe, TE ATipo, int ASeq = 1) {
    TEventoMDFeItem& e = mdfes.ListaEventos.emplace_back();
    const std::string chave = AMDFe != nullptr ? Chave(*AMDFe) : mdfe::testes::ChaveDe(58, 999);
    // The Id joins the type code, the key and the sequence, and its digits later become the file
    // name. The fixed "0" gives two digits for sequences 1 to 9, so 2 ends in "02"; a sequence of
    // 10 would end in "010".
    e.infEvento.Id = "ID" + VozuDFeConversao::TipoEventoToStr(ATipo) + chave + "0" + std::to_string(ASeq);
    e.infEvento.tpEvento = ATipo;
    e.infEvento.chMDFe = chave;
    e.infEvento.CNPJCPF = "11222333000181";
    e.infEvento.nSeqEvento = ASeq;
    e.infEvento.dhEvento = rtl::EncodeDateTime(2024, 1, 16, 8, 0, 0, 0);
    // The status and the start of the reason are expected on one line as "135 - Evento
    // registrado", and the protocol is followed by the registration time set below.
    e.RetInfEvento.cStat = 135;
    e.RetInfEvento.xMotivo = "Evento registrado e vinculado a MDF-e";
    e.RetInfEvento.chMDFe = chave;
    e.RetInfEvento.nSeqEvento = ASeq;
    e.RetInfEvento.nProt = "935240000099999";
    e.RetInfEvento.dhRegEvento = rtl::EncodeDateTime(2024, 1, 16, 8, 1, 2, 0);
    return e;
  }
};

// One row of the parameterized test. Titulos needs at least four entries, since the test reads
// indexes 0 to 3. Nome becomes the suffix of the test name, so it must be unique and hold only
// letters, digits or underscores.
struct TCasoEvento {
  const char* Nome;
  TE Tipo;
  std::function<void(TDetEventoMDFe&)> Preencher;
  std::vector<std::string> Titulos;    // the three title lines and the event heading
  std::vector<std::string> Descricao;  // the description lines
};

class TEventosMDFeTipos : public TEventosMDFe, public ::testing::WithParamInterface<TCasoEvento> {};

// Prints one event whose manifest is in the list and checks the whole page from top to bottom:
// titles, manifest block, issuer, event block, description and print stamp. A new event type needs
// only a new row in the table below.
TEST_P(TEventosMDFeTipos, EachEventPrintsItsTitlesEventDataAndDescription) {
  const TCasoEvento& c = GetParam();
  TMDFe& m = Novo();
  TEventoMDFeItem& e = Evento(&m, c.Tipo);
  c.Preencher(e.infEvento.detEvento);
  damdfe.ImprimirEVENTOPDF();
  // OnlyNumber drops the "ID" letters, which leaves type code, key and sequence as the file name.
  const std::string arquivo = pasta + foundation::OnlyNumber(e.infEvento.Id) + "-procEventoMDFe.pdf";
  // The test stops here on a mismatch, because the PDF is then read from this path.
  ASSERT_EQ(damdfe.ArquivoPDF(), arquivo);
  TPdfJudge judge(Pdf(arquivo));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "1");
  const std::string t = judge.Layout(1);
  // The order of this list is part of the check. Titulos[3] stands after the issuer's data
  // although it often repeats Titulos[0], so the heading of the event block is looked for apart
  // from the page title.
  std::vector<std::string> ordem = {c.Titulos[0], c.Titulos[1], c.Titulos[2],
                                    "MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS- MDF-e", "58", "1", "000.000.123",
                                    "15/01/2024 10:30:00", FormatarChaveAcesso(Chave(m)), "EMITENTE",
                                    "TRANSPORTADORA TESTE", "11.222.333/0001-81", "RUA A, 10", "CENTRO", "01001-000",
                                    "SAO PAULO - SP", "111.222.333.444", c.Titulos[3], "ORGÃO", "AMBIENTE",
                                    "35", "PRODUÇÃO", "16/01/2024 08:00:00", "EVENTO",
                                    VozuDFeConversao::TipoEventoToStr(c.Tipo), "135 - Evento registrado",
                                    "935240000099999 16/01/2024 08:01:02", "DESCRIÇÃO"};
  // The description lines go between the "DESCRIÇÃO" heading and the print stamp, which proves
  // that they belong to that band and that nothing of it falls below the stamp.
  ordem.insert(ordem.end(), c.Descricao.begin(), c.Descricao.end());
  ordem.push_back("DATA E HORA DA IMPRESSÃO: ");
  EXPECT_TRUE(NaOrdemC(t, ordem));
  // The event's environment is left at its initial value, which prints as "PRODUÇÃO", so no
  // homologation text may appear.
  EXPECT_EQ(t.find("HOMOLOGAÇÃO"), std::string::npos);
  EXPECT_EQ(t.find("TOMADOR"), std::string::npos);
  // The line break after the key closes the match, so a barcode with extra characters after the
  // key fails.
  EXPECT_NE(judge.Decode(1).find("CODE-128:" + Chave(m) + "\n"), std::string::npos);
  EXPECT_EQ(judge.Info("Title"), "DAMDFe EVENTO - MDFe " + Chave(m));
  // Number and date here come from the event, not the manifest: sequence 1 gives 000.000.001 where
  // the manifest is 000.000.123, and the day is 16/01/2024 where the manifest has 15/01/2024.
  EXPECT_EQ(judge.Info("Keywords"), "Número: 000.000.001; Data de emissão: 16/01/2024; CNPJ: 11222333000181");
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, TEventosMDFeTipos,
    ::testing::Values(
        TCasoEvento{"cancelamento", TE::teCancelamento,
                    [](TDetEventoMDFe& d) {
                      d.nProt = "935240000012345";
                      d.xJust = "ERRO NA DIGITACAO DOS DADOS";
                    },
                    {"CANCELAMENTO", "simples representação do Cancelamento indicado abaixo.",
                     "CONSULTE A AUTENTICIDADE DO CANCELAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "CANCELAMENTO"},
                    {"Protocolo do MDFe Cancelado: 935240000012345",
                     "Motivo do Cancelamento : ERRO NA DIGITACAO DOS DADOS"}},
        TCasoEvento{"encerramento", TE::teEncerramento,
                    [](TDetEventoMDFe& d) {
                      d.nProt = "935240000012345";
                      d.dtEnc = rtl::EncodeDate(2024, 1, 17);
                      d.cUF = 33;
                      d.cMun = 3304557;
                    },
                    {"ENCERRAMENTO", "simples representação do Encerramento indicado abaixo.",
                     "CONSULTE A AUTENTICIDADE DO ENCERRAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "ENCERRAMENTO"},
                    {"Protocolo do MDFe Encerrado: 935240000012345", "Data do Encerramento : 17/01/2024",
                     "Código da UF : 33", "Código do Município : 3304557"}},
        TCasoEvento{"inclusaoCondutor", TE::teInclusaoCondutor,
                    [](TDetEventoMDFe& d) {
                      d.xNome = "JOSE DA SILVA";
                      d.CPF = "12345678909";
                    },
                    {"INCLUSÃO DE CONDUTOR", "simples representação da Inclusão de Condutor indicada abaixo.",
                     "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE CONDUTOR", "INCLUSÃO DE CONDUTOR"},
                    {"Dados do Motorista", "CPF : 12345678909", "Nome: JOSE DA SILVA"}},
        TCasoEvento{"inclusaoDFe", TE::teInclusaoDFe,
                    [](TDetEventoMDFe& d) {
                      d.xMunCarrega = "SAO PAULO";
                      // Keys 50, 51 and 52 go with cities 0, 1 and 2, so a lost, swapped or
                      // mismatched document shows in the ordered description lines.
                      for (int i = 0; i < 3; ++i)
                        d.infDoc.push_back({3304557, "CIDADE " + std::to_string(i), mdfe::testes::ChaveDe(55, 50 + i)});
                    },
                    {"INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS", "simples representação da Inclusão de DF-e",
                     "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE DF-e", "INCLUSÃO DE DF-e"},
                    {"Chaves das NF-e - Local de Carregamento: SAO PAULO",
                     mdfe::testes::ChaveDe(55, 50) + " - CIDADE 0", mdfe::testes::ChaveDe(55, 51) + " - CIDADE 1",
                     mdfe::testes::ChaveDe(55, 52) + " - CIDADE 2"}},
        TCasoEvento{"pagamentoOperacao", TE::tePagamentoOperacao,
                    [](TDetEventoMDFe& d) { d.nProt = "935240000012345"; },
                    {"PAGAMENTO DA OPERAÇÃO DE TRANSPORTE", "Pagamento da Operação de Transporte indicada abaixo.",
                     "AUTENTICIDADE DO PAGAMENTO DA OPERAÇÃO", "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE"},
                    {"Protocolo do MDFe Pago: 935240000012345"}},
        TCasoEvento{"confirmaServico", TE::teConfirmaServMDFe,
                    [](TDetEventoMDFe& d) { d.nProt = "935240000012345"; },
                    {"CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE", "Confirmação do Serviço de Transp. indicada abaixo.",
                     "AUTENTICIDADE DA CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE", "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE"},
                    {"Protocolo de Confirmação do Serviço: 935240000012345"}},
        TCasoEvento{"alteracaoPagamento", TE::teAlteracaoPagtoServMDFe,
                    [](TDetEventoMDFe& d) { d.nProt = "935240000012345"; },
                    {"ALTERAÇÃO DO PAGAMENTO DO SERVIÇO DE TRANSPORTE", "Alteração do Pagamento do Serviço",
                     "AUTENTICIDADE DA ALTERAÇÃO DO PAGAMENTO", "ALTERAÇÃO DO PAGAMENTO DO SERVIÇO DE TRANSPORTE"},
                    {"Protocolo de Alteração do MDFe Pago: 935240000012345"}}),
    [](const auto& i) { return std::string(i.param.Nome); });

// No manifest is created, so the event's key finds none. The page must leave out the manifest and
// issuer blocks and still print titles, event data and description.
TEST_F(TEventosMDFe, WithoutItsManifestAnEventPrintsTitleEventAndDescriptionOnly) {
  TEventoMDFeItem& e = Evento(nullptr, TE::teCancelamento);
  e.infEvento.detEvento.nProt = "935240000012345";
  damdfe.ImprimirEVENTOPDF();
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdemC(t, {"CANCELAMENTO", "ORGÃO", "AMBIENTE", "35", "DESCRIÇÃO", "Protocolo do MDFe Cancelado: 935240000012345"}));
  for (const char* s : {"EMITENTE", "MANIFESTO ELETRÔNICO", "Chave de acesso"}) EXPECT_EQ(t.find(s), std::string::npos) << s;
  EXPECT_EQ(judge.Decode(1).find("CODE-128:"), std::string::npos);
  // The title still carries a key. It can only come from the event's own data, as there is no
  // manifest to read.
  EXPECT_EQ(judge.Info("Title"), "DAMDFe EVENTO - MDFe " + e.RetInfEvento.chMDFe);
}

// Date zero is 30/12/1899 in this calendar, so a zero date that was formatted by mistake would
// show the year 1899 on the page.
TEST_F(TEventosMDFe, ZeroDatesPrintNothing) {
  TMDFe& m = Novo();
  m.ide.dhEmi = 0;
  TEventoMDFeItem& e = Evento(&m, TE::teEncerramento);
  e.infEvento.dhEvento = 0;
  e.RetInfEvento.dhRegEvento = 0;
  e.infEvento.detEvento.nProt = "935240000012345";
  damdfe.ImprimirEVENTOPDF();
  const std::string t = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  EXPECT_EQ(t.find("1899"), std::string::npos) << t;
  // dtEnc was never set. The line break right after the colon proves that the label prints with
  // nothing behind it.
  EXPECT_TRUE(NaOrdemC(t, {"Protocolo do MDFe Encerrado: 935240000012345", "Data do Encerramento :\n"}));
  // The same rule is checked on the manifest's own form: without a receipt date, the protocol
  // number must still print.
  m.procMDFe.dhRecbto = 0;
  damdfe.ImprimirDAMDFePDF(&m);
  const std::string d = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  EXPECT_EQ(d.find("1899"), std::string::npos) << d;
  EXPECT_NE(d.find("935240000012345"), std::string::npos);
}

// An event type that has no texts of its own shows the cancellation titles built into the report.
// In production it has no description band either, which the search for the heading at a line end
// confirms.
TEST_F(TEventosMDFe, AnEventOutsideTheListKeepsTheDesignedTitlesAndNoDescriptionInProduction) {
  TMDFe& m = Novo();
  Evento(&m, TE::teEncerramentoFisco);
  damdfe.ImprimirEVENTOPDF();
  const std::string t = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdemC(t, {"CANCELAMENTO", "simples representação do Cancelamento indicada abaixo.",
                           "CONSULTE A AUTENTICIDADE DO CANCELAMENTO", "EMITENTE", "CANCELAMENTO", "ORGÃO"}));
  EXPECT_EQ(t.find("DESCRIÇÃO\n"), std::string::npos);
  EXPECT_EQ(t.find("Protocolo do MDFe"), std::string::npos);
  // In homologation the band prints for the test message alone.
  mdfes.ListaEventos.front().infEvento.tpAmb = TVozuTipoAmbiente::taHomologacao;
  // The same event is printed again with only its environment changed, so the difference between
  // the two pages comes from that field.
  damdfe.ImprimirEVENTOPDF();
  const std::string h = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdemC(h, {"HOMOLOGAÇÃO - SEM VALOR FISCAL", "DESCRIÇÃO", "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}));
}

TEST_F(TEventosMDFe, TwoEventsGiveTwoFilesNamedInArquivoPDFAndAStrangerPrintsWithoutManifest) {
  TMDFe& m = Novo();
  Evento(&m, TE::teEncerramento);
  // This event carries the key with number 999, so it must not borrow the manifest of the first
  // event.
  Evento(nullptr, TE::teCancelamento, 2);
  damdfe.ImprimirEVENTOPDF();
  const std::string a = pasta + foundation::OnlyNumber(mdfes.ListaEventos[0].infEvento.Id) + "-procEventoMDFe.pdf";
  const std::string b = pasta + foundation::OnlyNumber(mdfes.ListaEventos[1].infEvento.Id) + "-procEventoMDFe.pdf";
  // ArquivoPDF holds the names of the whole run in list order, joined by CR LF with none at the
  // end. A run of one event therefore leaves a plain path that can be opened directly.
  EXPECT_EQ(damdfe.ArquivoPDF(), a + "\r\n" + b);
  EXPECT_NE(TPdfJudge(Pdf(a)).Layout(1).find("TRANSPORTADORA TESTE"), std::string::npos);
  EXPECT_EQ(TPdfJudge(Pdf(b)).Layout(1).find("TRANSPORTADORA TESTE"), std::string::npos);
}

// A manifest passed to the call overrides the search by key: even the second event, whose key is a
// different one, prints with this issuer.
TEST_F(TEventosMDFe, PrintingWithAManifestGivenUsesItForEveryEvent) {
  auto spooler = std::make_shared<TSpoolerMDFe>();
  // The spooler keeps each print job as PDF bytes in memory, so the jobs can be judged without
  // files.
  damdfe.Spooler = spooler;
  TMDFe& m = Novo();
  Evento(&m, TE::teEncerramento);
  Evento(nullptr, TE::teCancelamento, 2);
  damdfe.ImprimirEVENTO(&m);
  ASSERT_EQ(spooler->Jobs.size(), 2u);
  for (const std::string& j : spooler->Jobs)
    EXPECT_NE(TPdfJudge(j).Layout(1).find("TRANSPORTADORA TESTE"), std::string::npos);
  // Without it, each event finds its own manifest or none.
  damdfe.ImprimirEVENTO();
  // Jobs pile up over both calls: indexes 0 and 1 belong to the first, 2 and 3 to this one.
  ASSERT_EQ(spooler->Jobs.size(), 4u);
  EXPECT_NE(TPdfJudge(spooler->Jobs[2]).Layout(1).find("TRANSPORTADORA TESTE"), std::string::npos);
  EXPECT_EQ(TPdfJudge(spooler->Jobs[3]).Layout(1).find("TRANSPORTADORA TESTE"), std::string::npos);
}

// A stream receives a single event. The manifest's event is put second in the list, so taking
// simply the first one would fail the test.
TEST_F(TEventosMDFe, StreamExportPicksTheEventOfTheGivenManifestOrTheFirstWithoutManifest) {
  TMDFe& m = Novo();
  TMDFe outro;
  // This manifest is a local object with number 777. It is not in the printer's list and no event
  // has its key.
  PreencherMDFe(outro, 777);
  Evento(nullptr, TE::teCancelamento, 1);
  Evento(&m, TE::teEncerramento, 2);
  std::ostringstream s;
  damdfe.ImprimirEVENTOPDF(&s, &m);
  TPdfJudge judge(s.str());
  ASSERT_TRUE(judge.Check());
  EXPECT_TRUE(NaOrdemC(judge.Layout(1), {"ENCERRAMENTO", "TRANSPORTADORA TESTE"}));
  std::ostringstream s2;
  // No event matches, so the first in the list is printed, and the given manifest is not used for
  // it because the keys differ.
  damdfe.ImprimirEVENTOPDF(&s2, &outro);
  const std::string t2 = TPdfJudge(s2.str()).Layout(1);
  EXPECT_NE(t2.find("CANCELAMENTO"), std::string::npos);
  EXPECT_EQ(t2.find("TRANSPORTADORA TESTE"), std::string::npos);
  try {
    // The cast selects the overload that takes a stream; a bare nullptr has no type to choose by.
    damdfe.ImprimirEVENTOPDF(static_cast<std::ostream*>(nullptr));
    ADD_FAILURE() << "no exception";
  } catch (const EVozuMDFeException& e) {
    EXPECT_STREQ(e.what(), "AStream precisa estar definido");
  }
}

}  // namespace
}  // namespace vero::documents::forms::testes
