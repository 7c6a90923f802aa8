// The layouts built on Bradesco's: Athena, QI SCD, UY3 and BOCOM BBM. What
// each keeps of Bradesco's (constants, barcode, records, tables) and what
// it changes, compared with a Bradesco bank given the same titles.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoAthenaBradesco.h"
#include "boleto/banks/VozuBancoBocomBBM.h"
#include "boleto/banks/VozuBancoQITech.h"
#include "boleto/banks/VozuBancoUY3.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using TC = TVozuTipoCobranca;
using vero::rtl::Trim;

// The bank type is set first, then the assignor's data. Branch and account are shorter than some
// fields they fill: 1234 and 12345 appear as 01234 and 0012345 in the CNAB 400 records, and as
// 1234 and 0012345 in the barcode. The tests below spell out those padded forms, so a value
// changed here changes their expected columns too.
void Configurar(TVidoZizave& boleto, TC tipo) {
  boleto.Banco()->SetTipoCobranca(tipo);
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  c->SetCNPJCPF("12345678000195");
  c->CodigoCedente = "4466911";
  c->SetAgencia("1234");
  c->AgenciaDigito = "5";
  c->SetConta("12345");
  c->ContaDigito = "6";
}

// A title with everything record 1, 2 and 7 write.
TVozuTitulo* TituloCompleto(TVidoZizave& boleto) {
  // Carteira 09 and nosso número 2 are given here. Due date and amount are not, so the 010325 and
  // 0000000030000 expected in BOCOM's record 1 come from TituloTeste.
  TVozuTitulo* t = TituloTeste(boleto, "09", "2");
  t->SeuNumero = "seu-1";
  t->NumeroDocumento = "doc-1";
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->ValorMoraJuros = 0.125;
  // Written with two decimals: record 1 expects 2 in column 66 and 0200 in columns 67 to 70.
  t->PercentualMulta = 2;
  t->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  t->Sacado()->CNPJCPF = "12.345.678/0001-95";
  t->Sacado()->NomeSacado = "Pagador";
  t->Sacado()->Logradouro = "Rua A";
  t->Sacado()->Numero = "10";
  t->Sacado()->Bairro = "Centro";
  t->Sacado()->CEP = "01310-100";
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->NomeAvalista = "Avalista";
  // The punctuation is dropped on writing, and the eleven digits are zero-filled to the fifteen of
  // record 1: 000012345678909.
  a->CNPJCPF = "123.456.789-09";
  a->Logradouro = "Rua B";
  a->Numero = "5";
  a->Complemento = "ap 2";
  // An incomplete CEP: record 7 fills it with zeros on the right, giving 12340000.
  a->CEP = "1234";
  a->Cidade = "Campinas";
  a->UF = "SP";
  // BOCOM's record 2 starts at the second message. The accents test the encoding: the file needs
  // one byte for each, E7 and E3, or the columns after them would shift.
  t->Mensagem = {"primeira", "segunda ação", "terceira"};
  return t;
}

// Builds remittance number 7 in memory and splits it into records; the number shows as 0000007 in
// the CNAB 400 headers. Layout, file date and titles have to be set before the call, since the
// whole file is produced here.
std::vector<std::string> Remessa(TVidoZizave& boleto) {
  std::ostringstream saida;
  boleto.NomeArqRemessa = "derivado.rem";
  boleto.GerarRemessaStream(7, saida);
  return Linhas(saida.str());
}

// Runs f and returns the text of what it throws. When nothing is thrown the marker "(nenhuma)"
// comes back, so a refusal that no longer happens fails the comparison with a readable value.
// Exceptions not derived from std::exception pass through.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhuma)";
}

TEST(BradescoDerivados, ConstantesEBarrasDeCadaLayout) {
  struct Caso {
    TC tipo;
    const char* classe;
    int numero;
    const char* nome;
    int correspondente;
    const char* localPagamento;
    const char* densidade;
  };
  // Athena and BOCOM BBM keep 237 and the name BRADESCO, while QI SCD and UY3 bring their own.
  // Just BOCOM BBM has a correspondent, 107, and a density other than 06250.
  const Caso casos[] = {
      {TC::cobBancoAthenaBradesco, "TVozuBancoAthenaBradesco", 237, "BRADESCO", 0,
       "Pagar preferencialmente nas agencias do BRADESCO", "06250"},
      {TC::cobBancoQITechSCD, "TVozuBancoQITechSCD", 329, "QI SCD", 0, "Pagável preferencialmente na QI SCD", "06250"},
      {TC::cobBancoUY3, "TVozuBancoUY3", 457, "UY3", 0, "Pagar preferencialmente nas agencias do UY3", "06250"},
      {TC::cobBancoBocomBBM, "TVozuBancoBocomBBM", 237, "BRADESCO", 107,
       "Pagar preferencialmente nas agencias do BRADESCO", "01600000"},
  };
  for (const Caso& c : casos) {
    // A new component for each case, so that no bank, assignor or title carries over from the
    // previous layout.
    TVidoZizave boleto;
    Configurar(boleto, c.tipo);
    TVozuBanco* b = boleto.Banco();
    EXPECT_EQ(InfoTipoCobranca(c.tipo).Classe, c.classe);
    EXPECT_EQ(b->Numero(), c.numero) << c.classe;
    EXPECT_EQ(b->Nome(), c.nome) << c.classe;
    // The digit stays 2 for 329 and 457 as well: it is inherited along with the sizes and layout
    // versions, not derived from the number.
    EXPECT_EQ(b->Digito(), 2) << c.classe;
    EXPECT_EQ(b->NumeroCorrespondente(), c.correspondente) << c.classe;
    EXPECT_EQ(b->TamanhoMaximoNossoNum(), 11) << c.classe;
    EXPECT_EQ(b->TamanhoAgencia(), 4) << c.classe;
    EXPECT_EQ(b->TamanhoConta(), 7) << c.classe;
    EXPECT_EQ(b->LayoutVersaoArquivo(), 84) << c.classe;
    EXPECT_EQ(b->LayoutVersaoLote(), 42) << c.classe;
    EXPECT_EQ(b->DensidadeGravacao(), c.densidade) << c.classe;
    EXPECT_EQ(b->LocalPagamento(), c.localPagamento) << c.classe;
    // The layouts derive from Bradesco's class, and the shared results below rest on that: a
    // change to the base class reaches all four.
    EXPECT_NE(dynamic_cast<TVozuBancoBradesco*>(b->BancoClass()), nullptr) << c.classe;
    // Bradesco's digit ("P" for a rest of 1), free field and printed form.
    TVozuTitulo* t = TituloTeste(boleto, "09", "2");
    // Worked out with weights 2 to 7 from the right over carteira and number, 0900000000002: 2 x 2
    // = 4 and 9 x 7 = 63 make 67, and 67 mod 11 leaves 1, hence P. The bank number takes no part,
    // so the digit is the same in the four layouts.
    EXPECT_EQ(b->DigitoNossoNumero(t), "P") << c.classe;
    EXPECT_EQ(b->FormataNossoNumero(t), "09/00000000002-P") << c.classe;
    const std::string barras = b->ComporCodigoBarras(t);
    // The barcode opens with the layout's own number, so a QI SCD title starts with 329 and an
    // Athena one with 237.
    EXPECT_EQ(barras.substr(0, 3), std::to_string(c.numero)) << c.classe;
    // 9 is the currency code for the real.
    EXPECT_EQ(barras.substr(3, 1), "9") << c.classe;
    // The 25 digits of the free field: branch 1234, carteira 09, nosso número 00000000002, account
    // 0012345 and a closing 0. Neither the check digit P nor the digits of branch and account go
    // in.
    EXPECT_EQ(barras.substr(19), "1234090000000000200123450") << c.classe;
    // Index 4 holds the general check digit. It depends on the bank number, so it is recomputed
    // for each layout and not given in the table.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << c.classe;
  }
  // The note naming the assignee of the credit is checked for BOCOM BBM alone, outside the table.
  TVidoZizave bocom;
  Configurar(bocom, TC::cobBancoBocomBBM);
  EXPECT_EQ(bocom.Banco()->OrientacoesBanco(),
            std::vector<std::string>{"Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."});
}

TEST(BradescoDerivados, JuizAceitaBarrasELinha) {
  for (TC tipo : {TC::cobBancoQITechSCD, TC::cobBancoUY3, TC::cobBancoAthenaBradesco, TC::cobBancoBocomBBM}) {
    TVidoZizave boleto;
    Configurar(boleto, tipo);
    TVozuTitulo* t = TituloTeste(boleto, "09", "12345");
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // The typed line is built from the same barcode, and both go to the judge together. The two
    // verdicts come back in the order given, so the second "ok" is the line's.
    EXPECT_EQ(JulgarBoletos({barras, boleto.Banco()->ComporLinhaDigitavel(barras, t)}),
              (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

// QI SCD and UY3 write Bradesco's files with their own bank number;
// Athena's CNAB 240 is Bradesco's itself.
TEST(BradescoDerivados, RemessasIguaisAsDoBradescoForaONumero) {
  struct Caso {
    TC tipo;
    TVozuLayoutRemessa layout;
    const char* numero;
  };
  // Athena is compared here in CNAB 240 and not in CNAB 400, where its header and record 1 differ
  // from Bradesco's; AthenaCabecalhoEUmDetalhePorTitulo covers that layout.
  for (const Caso& c : {Caso{TC::cobBancoQITechSCD, TVozuLayoutRemessa::c400, "329"},
                        Caso{TC::cobBancoUY3, TVozuLayoutRemessa::c400, "457"},
                        Caso{TC::cobBancoQITechSCD, TVozuLayoutRemessa::c240, "329"},
                        Caso{TC::cobBancoUY3, TVozuLayoutRemessa::c240, "457"},
                        Caso{TC::cobBancoAthenaBradesco, TVozuLayoutRemessa::c240, "237"}}) {
    TVidoZizave derivado, bradesco;
    Configurar(derivado, c.tipo);
    Configurar(bradesco, TC::cobBradesco);
    // Layout and file date have to be equal on both sides, otherwise the records would differ for
    // reasons unrelated to the bank.
    derivado.LayoutRemessa = bradesco.LayoutRemessa = c.layout;
    derivado.DataArquivo = bradesco.DataArquivo = EncodeDate(2025, 2, 3);
    TituloCompleto(derivado);
    TituloCompleto(bradesco);
    std::vector<std::string> d = Remessa(derivado), b = Remessa(bradesco);
    // Stops here on a different number of records, because the loop reads b at the indexes of d.
    ASSERT_EQ(d.size(), b.size()) << c.numero;
    for (size_t i = 0; i < d.size(); ++i) {
      if (c.layout == TVozuLayoutRemessa::c240) {
        // In CNAB 240 each record begins with the bank number. It is checked by itself, and the
        // comparison further down starts after it, at offset 3.
        EXPECT_EQ(Pos(d[i], 1, 3), c.numero) << i;
        // The file header names the bank; the time of day may differ
        // between the two files.
        if (i == 0) {
          // Columns 103 to 132 hold the name, compared without its padding; Athena falls in the
          // last branch and keeps BRADESCO.
          EXPECT_EQ(Trim(Pos(d[i], 103, 132)), c.tipo == TC::cobBancoUY3           ? "UY3"
                                               : c.tipo == TC::cobBancoQITechSCD ? "QI SCD"
                                                                                   : "BRADESCO");
          // Evens out both lines in place before they are compared: the 30 columns of the name
          // become blanks and the six of the time zeros. replace counts from 0 and Pos from 1, so
          // offset 102 is column 103 and offset 151 is column 152.
          for (std::string* l : {&d[i], &b[i]}) l->replace(102, 30, Brancos(30)).replace(151, 6, "000000");
        }
        EXPECT_EQ(d[i].substr(3), b[i].substr(3)) << i;
      } else if (i == 0) {
        // Number and name share 18 columns: 3 for the number and 15 for the name, so UY3 takes 12
        // blanks and QI SCD 9.
        EXPECT_EQ(Pos(d[i], 77, 94), std::string(c.numero) + (c.tipo == TC::cobBancoUY3 ? "UY3" : "QI SCD") +
                                         Brancos(c.tipo == TC::cobBancoUY3 ? 12 : 9));
        // From column 95 on, the header has to be Bradesco's again, file date and sequence
        // included.
        EXPECT_EQ(d[i].substr(94), b[i].substr(94));
      } else {
        // After the CNAB 400 header the records must match whole: the layout's own number does not
        // reach them.
        EXPECT_EQ(d[i], b[i]) << i;
      }
    }
  }
}

TEST(BradescoDerivados, AthenaCabecalhoEUmDetalhePorTitulo) {
  TVidoZizave athena, bradesco;
  Configurar(athena, TC::cobBancoAthenaBradesco);
  Configurar(bradesco, TC::cobBradesco);
  athena.DataArquivo = bradesco.DataArquivo = EncodeDate(2025, 2, 3);
  for (TVidoZizave* b : {&athena, &bradesco}) {
    TVozuTitulo* t = TituloCompleto(*b);
    // The list takes over the new object through the unique_ptr, so it is fetched back by index to
    // set its key.
    t->ListaDadosNFe()->Add(std::make_unique<TVozuDadosNFe>());
    t->ListaDadosNFe()->GetObject(0)->ChaveNFe = std::string(44, '3');
    // A second title with no key, message or guarantor set here, to see that it too gives one
    // record and the next sequence number.
    TituloTeste(*b, "09", "7");
  }
  const std::vector<std::string> a = Remessa(athena), b = Remessa(bradesco);
  // Header, one record per title, trailer: no message or guarantor record.
  ASSERT_EQ(a.size(), 4u);
  // Two things set this header apart: columns 77 to 94 carry 000 and ATHENABANCO although the
  // barcode uses 237, and the date is today's although DataArquivo was set to 3 February 2025. The
  // assignor's code is zero-filled to 20 columns.
  ConferePosicoes(a[0], 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, "COBRANCA" + Brancos(7)},
                   {27, 20, Zeros(13) + "4466911"},
                   {47, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {77, 3, "000"},
                   {80, 15, "ATHENABANCO" + Brancos(4)},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 7, Brancos(7)},
                   {108, 3, " MX"},
                   {111, 7, "0000007"},
                   {118, 277, Brancos(277)},
                   {395, 6, "000001"}},
                  "header Athena");
  // 400 columns plus the 44 of the NF-e key appended at the end.
  EXPECT_EQ(a[1].size(), 444u);
  // The 17 columns are those of the assignor's account: a 0, carteira 009, branch 01234, account
  // 0012345 and digit 6. Athena sends zeros there, and the next check shows Bradesco's filled from
  // the same data.
  EXPECT_EQ(Pos(a[1], 21, 37), Zeros(17));
  EXPECT_EQ(Pos(b[1], 21, 37), "0" "009" "01234" "0012345" "6") << "Bradesco's record has them";
  // Together with the 17 zeros, this and the next comparison cover the whole record. The sequence
  // number can be compared too, as this is the second record in both files.
  EXPECT_EQ(a[1].substr(0, 20), b[1].substr(0, 20));
  EXPECT_EQ(a[1].substr(37), b[1].substr(37)) << "the rest of record 1, NF-e key included";
  EXPECT_EQ(Pos(a[2], 1, 1), "1");
  EXPECT_EQ(Pos(a[2], 21, 37), Zeros(17));
  // With no record 2 or 7 in between, the second title is record 3 and the trailer record 4.
  EXPECT_EQ(Pos(a[2], 395, 400), "000003");
  EXPECT_EQ(Pos(a[3], 1, 1), "9");
  EXPECT_EQ(Pos(a[3], 395, 400), "000004");
}

TEST(BradescoDerivados, TextosDeMotivoDoQITech) {
  struct Caso {
    T tipo;
    const char* motivo;
    const char* bradesco;
    const char* qitech;
  };
  // QI SCD puts its own name where Bradesco's text names the bank, both for "Bradesco Expresso"
  // and for "no Bradesco". A text without the name stays the same, and an unlisted reason such as
  // 07 falls back to "Outros Motivos" in all three.
  const Caso casos[] = {
      {T::toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso", "110-Tarifa reg/pagto QI Tech"},
      {T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco", "13-Tarifa titulo pago no QI Tech"},
      {T::toRetornoLiquidado, "15", "15-Titulo pago com cheque", "15-Titulo pago com cheque"},
      {T::toRetornoLiquidado, "07", "07 - Outros Motivos", "07 - Outros Motivos"},
  };
  TVidoZizave qi, athena, uy3;
  Configurar(qi, TC::cobBancoQITechSCD);
  Configurar(athena, TC::cobBancoAthenaBradesco);
  Configurar(uy3, TC::cobBancoUY3);
  for (const Caso& c : casos) {
    EXPECT_EQ(qi.Banco()->BancoClass()->DescricaoMotivoRejeicaoTexto(c.tipo, c.motivo), c.qitech) << c.motivo;
    EXPECT_EQ(athena.Banco()->BancoClass()->DescricaoMotivoRejeicaoTexto(c.tipo, c.motivo), c.bradesco) << c.motivo;
    EXPECT_EQ(uy3.Banco()->BancoClass()->DescricaoMotivoRejeicaoTexto(c.tipo, c.motivo), c.bradesco) << c.motivo;
  }
  // Bradesco's occurrence tables are kept as they are.
  EXPECT_EQ(qi.Banco()->BancoClass()->TipoOcorrenciaDoCodigo(6), T::toRetornoLiquidado);
  EXPECT_EQ(qi.Banco()->BancoClass()->CodigoOcorrenciaRemessa(T::toRemessaBaixar), "02");
}

TEST(BradescoDerivados, QITechLeSoRetornoDoProprioNumero) {
  TVidoZizave boleto;
  Configurar(boleto, TC::cobBancoQITechSCD);
  boleto.NomeArqRetorno = "qi.ret";
  // The 11 opening characters and 389 blanks make a full line of 400, so the refusal comes from
  // the number and not from the length.
  std::string header = "02RETORNO01" + Brancos(389);
  Por(header, 77, "237");
  // 237 is refused although the class derives from Bradesco's: the reader expects the layout's own
  // number in column 77.
  EXPECT_EQ(Mensagem([&] { boleto.Banco()->BancoClass()->ProcessarRetorno400({header, Brancos(400)}); }),
            "qi.retnão é um arquivo de retorno do QI SCD");
}

// ---- BOCOM BBM ----

TEST(BocomBBM, CabecalhoComONomeDoAvalistaDoPrimeiroTitulo) {
  struct Caso {
    const char* avalista;
    bool semTitulos;
    const char* nome;
  };
  // The guarantor's name takes the assignor's place in the header. With an empty name, or with no
  // title to take it from, the assignor's own name is used.
  for (const Caso& c : {Caso{"Avalista Um", false, "AVALISTA UM"}, Caso{"", false, "CEDENTE DE TESTE"},
                        Caso{"", true, "CEDENTE DE TESTE"}}) {
    TVidoZizave boleto;
    Configurar(boleto, TC::cobBancoBocomBBM);
    boleto.DataArquivo = EncodeDate(2025, 2, 3);
    if (!c.semTitulos) {
      TituloTeste(boleto, "09", "1")->Sacado()->SacadoAvalista()->NomeAvalista = c.avalista;
      // A different name on the second title shows that it has no say in the header.
      TituloTeste(boleto, "09", "2")->Sacado()->SacadoAvalista()->NomeAvalista = "Outro";
    }
    std::vector<std::string> r;
    // Calls the header builder directly, so the case without titles can be tested without writing
    // a whole file. The line is appended to r.
    boleto.Banco()->BancoClass()->MontarHeaderRemessa400(7, r);
    ASSERT_EQ(r.size(), 1u);
    // Unlike Athena's, this header takes its date from DataArquivo, 030225. It also shows 237 and
    // BRADESCO, not the correspondent 107.
    ConferePosicoes(r[0], 400,
                    {{1, 11, "01REMESSA01"},
                     {27, 20, Zeros(13) + "4466911"},
                     {47, 30, std::string(c.nome) + Brancos(30 - static_cast<int>(std::string(c.nome).size()))},
                     {77, 3, "237"},
                     {80, 15, "BRADESCO" + Brancos(7)},
                     {95, 6, "030225"},
                     {101, 8, Brancos(8)},
                     {109, 2, "MX"},
                     {111, 7, "0000007"},
                     {395, 6, "000001"}},
                    c.nome);
  }
}

TEST(BocomBBM, RegistrosUmDoisESete) {
  TVidoZizave boleto;
  Configurar(boleto, TC::cobBancoBocomBBM);
  TVozuTitulo* t = TituloCompleto(boleto);
  t->ListaDadosNFe()->Add(std::make_unique<TVozuDadosNFe>());
  t->ListaDadosNFe()->GetObject(0)->ChaveNFe = std::string(44, '4');
  // Five messages fill record 2: the first is left out and the other four take its four blocks of
  // 80 columns.
  t->Mensagem = {"primeira", "segunda ação", "terceira", "quarta", "quinta"};
  // This title has a document number and no SeuNumero set here, and the next one the reverse, to
  // test each standing in for the other.
  TVozuTitulo* sem = TituloTeste(boleto, "09", "7");
  sem->NumeroDocumento = "doc-7";
  TVozuTitulo* semDoc = TituloTeste(boleto, "09", "8");
  semDoc->SeuNumero = "seu-8";
  const std::vector<std::string> r = Remessa(boleto);
  // Header, records 1, 2 and 7 of the full title, one record for each of the other two, and the
  // trailer: 1 + 3 + 2 + 1 = 7.
  ASSERT_EQ(r.size(), 7u);
  ASSERT_EQ(r[1].size(), 444u);
  EXPECT_EQ(r[1].substr(400), std::string(44, '4'));
  // The NF-e key is cut off first, because ConferePosicoes is given a width of 400. Carteira,
  // branch and account start at column 22 here, after 20 zeros, and are followed at column 71 by
  // the nosso número and its digit P.
  ConferePosicoes(r[1].substr(0, 400), 400,
                  {{1, 1, "1"},
                   {2, 20, Zeros(20)},
                   {22, 3, "009"},
                   {25, 5, "01234"},
                   {30, 7, "0012345"},
                   {37, 1, "6"},
                   {38, 25, "SEU-1" + Brancos(20)},
                   {63, 3, "237"},
                   {66, 1, "2"},
                   {67, 4, "0200"},
                   {71, 11, "00000000002"},
                   {82, 1, "P"},
                   {83, 10, Zeros(10)},
                   {93, 1, "2"},
                   {94, 1, "N"},
                   {95, 14, Brancos(14)},
                   {109, 2, "01"},
                   {111, 10, "DOC-1     "},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 8, Zeros(8)},
                   {150, 1, "N"},
                   {151, 6, "010225"},
                   // 0.125 per day in cents, the half to the even neighbour.
                   {161, 13, "0000000000012"},
                   {174, 6, "000000"},
                   {219, 2, "02"},
                   {221, 14, "12345678000195"},
                   {235, 40, "PAGADOR" + Brancos(33)},
                   {275, 40, "RUA A 10  CENTRO" + Brancos(24)},
                   {327, 8, "01310-10"},
                   {335, 15, "000012345678909"},
                   {350, 2, "  "},
                   {352, 43, "AVALISTA" + Brancos(35)},
                   {395, 6, "000002"}},
                  "registro 1");
  // Columns 367 to 394 repeat carteira, branch, account, nosso número and digit from record 1,
  // which ties this record to its title. Record 7 ends the same way, so a change to one of these
  // fields has to be made in all three.
  ConferePosicoes(r[2], 400,
                  {{1, 1, "2"},
                   {2, 80, "SEGUNDA A\xE7\xE3O" + Brancos(68)},
                   {82, 80, "TERCEIRA" + Brancos(72)},
                   {162, 80, "QUARTA" + Brancos(74)},
                   {242, 80, "QUINTA" + Brancos(74)},
                   {322, 6, "000000"},
                   {360, 7, Brancos(7)},
                   {367, 3, "009"},
                   {370, 5, "01234"},
                   {375, 7, "0012345"},
                   {382, 1, "6"},
                   {383, 11, "00000000002"},
                   {394, 1, "P"},
                   {395, 6, "000003"}},
                  "registro 2");
  EXPECT_EQ(t->Mensagem[1], "segunda ação") << "the title's message is left as it is";
  // Street, number and complement are joined with single blanks into the 45 columns of the
  // address, and the CEP, city and state follow in fields of their own.
  ConferePosicoes(r[3], 400,
                  {{1, 1, "7"},
                   {2, 45, "RUA B 5 AP 2" + Brancos(33)},
                   {47, 8, "12340000"},
                   {55, 20, "CAMPINAS" + Brancos(12)},
                   {75, 2, "SP"},
                   {77, 290, Brancos(290)},
                   {367, 3, "009"},
                   {370, 5, "01234"},
                   {375, 7, "0012345"},
                   {382, 1, "6"},
                   {383, 11, "00000000002"},
                   {394, 1, "P"},
                   {395, 6, "000004"}},
                  "registro 7");
  // No guarantor: zeros and blanks, no record 7; either number stands in
  // for the other.
  ConferePosicoes(r[4], 400,
                  {{38, 25, "DOC-7" + Brancos(20)}, {111, 10, "DOC-7     "}, {335, 15, Zeros(15)},
                   {350, 45, Brancos(45)}, {395, 6, "000005"}},
                  "sem avalista");
  // The SeuNumero also fills the document number at column 111, so neither field is left blank.
  ConferePosicoes(r[5], 400, {{38, 25, "SEU-8" + Brancos(20)}, {111, 10, "SEU-8     "}}, "sem documento");
  EXPECT_EQ(Pos(r[6], 1, 1), "9");
}

TEST(BocomBBM, Cnab240RecusadoNosDoisSentidos) {
  TVidoZizave boleto;
  Configurar(boleto, TC::cobBancoBocomBBM);
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  TituloTeste(boleto, "09", "1");
  std::ostringstream saida;
  // The refusal has to come before the first byte is written, which the empty stream below
  // confirms.
  EXPECT_EQ(Mensagem([&] { boleto.GerarRemessaStream(1, saida); }), "Não permitido para o layout deste banco.");
  EXPECT_EQ(saida.str(), "");
  // Reading is refused with the same text, here for two blank lines of the right width.
  EXPECT_EQ(Mensagem([&] { boleto.Banco()->BancoClass()->ProcessarRetorno240({Brancos(240), Brancos(240)}); }),
            "Não permitido para o layout deste banco.");
  // Neither refusal removes the title or adds another.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

TEST(BocomBBM, RetornoSoComOCorrespondente) {
  TVidoZizave boleto;
  Configurar(boleto, TC::cobBancoBocomBBM);
  boleto.NomeArqRetorno = "bocom.ret";
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  std::string header = "02RETORNO01COBRANCA" + Brancos(381);
  Por(header, 27, Zeros(13) + "4466911");
  Por(header, 77, "237");
  std::string detalhe = "1" + Brancos(399);
  // The 17 account columns as Bradesco's record has them: 0, carteira, branch, account and digit,
  // matching what Configurar set.
  Por(detalhe, 21, "0" "009" "01234" "0012345" "6");
  Por(detalhe, 109, "06");
  Por(detalhe, 319, "AB");
  const std::string trailer = "9" + Brancos(399);
  // The return file must carry the correspondent's number, so one with 237, the number this bank
  // puts in its own remittance header, is refused.
  EXPECT_EQ(Mensagem([&] { b->ProcessarRetorno400({header, detalhe, trailer}); }),
            "bocom.retnão é um arquivo de retorno do BoComBBM");
  // Number and name have to be Bradesco's after the refusal and again after a good reading,
  // because later barcodes and headers are built from them.
  EXPECT_EQ(b->Numero, 237);
  EXPECT_EQ(b->Nome, "BRADESCO");
  // Changing these three columns is enough for the same lines to be accepted.
  Por(header, 77, "107");
  b->ProcessarRetorno400({header, detalhe, trailer});
  EXPECT_EQ(b->Numero, 237);
  EXPECT_EQ(b->Nome, "BRADESCO");
  // One title after two calls: the refused file added none.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  ASSERT_FALSE(t->DescricaoMotivoRejeicaoComando.empty());
  // A reason made of letters is kept as text and gets the general description; it is not converted
  // to a number.
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando[0], "AB - Outros Motivos");
}

TEST(BocomBBM, TabelasDeOcorrencia) {
  TVidoZizave boleto;
  Configurar(boleto, TC::cobBancoBocomBBM);
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  struct Retorno {
    int codigo;
    T tipo;
    const char* texto;
  };
  // Each row is checked three ways: code to type, type to two-digit code, and type to text. The
  // text begins with the same code.
  for (const Retorno& r : {Retorno{2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
                           Retorno{6, T::toRetornoLiquidado, "06-Liquidação Normal"},
                           Retorno{10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
                           Retorno{29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
                           Retorno{32, T::toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
                           Retorno{35, T::toRetornoDesagendamentoDebitoAutomatico,
                                   "35-Desagendamento do débito automático"}}) {
    EXPECT_EQ(b->TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
    EXPECT_EQ(b->CodigoDoTipoOcorrencia(r.tipo), ZerosEsquerda(r.codigo, 2));
    EXPECT_EQ(b->DescricaoTipoOcorrencia(r.tipo), r.texto);
  }
  // Outside the table the directions differ: an unlisted code such as 11 becomes
  // toRetornoOutrasOcorrencias, while a type without a code gives empty strings.
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(11), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoTituloEmSer), "");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), "");
  struct Remessa {
    int codigo;
    T tipo;
  };
  for (const Remessa& r : {Remessa{3, T::toRemessaProtestoFinsFalimentares}, Remessa{20, T::toRemessaAlterarValorTitulo},
                           Remessa{31, T::toRemessaOutrasOcorrencias}})
    EXPECT_EQ(b->CodigoOcorrenciaRemessa(r.tipo), ZerosEsquerda(r.codigo, 2));
  // A type with no code of its own is written as 01, the code of a plain registration.
  EXPECT_EQ(b->CodigoOcorrenciaRemessa(T::toRemessaConcederDesconto), "01");
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(22), T::toRemessaTransfCessaoCreditoIDProd10);
  // The two remittance tables are not inverses: toRemessaAlterarValorTitulo is written as 20, but
  // 20 read back gives toRemessaRegistrar.
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(20), T::toRemessaRegistrar);
  struct Motivo {
    T tipo;
    const char *codigo, *texto;
  };
  // The reason is looked up within its occurrence type. Known codes may have three characters, as
  // 107 and 116; others get the code, " - " and "Outros Motivos". BOCOM BBM has its own list: 110
  // is unlisted here, though Bradesco's table has a text for it.
  for (const Motivo& m :
       {Motivo{T::toRetornoComandoRecusado, "97", "97-Instrução não permitida título negativado"},
        Motivo{T::toRetornoComandoRecusado, "99", "99-Telefone beneficiário não informado / inconsistente"},
        Motivo{T::toRetornoRegistroRecusado, "63", "Entrada para titulo ja cadastrado"},
        Motivo{T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
        Motivo{T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
        Motivo{T::toRetornoDebitoTarifas, "55", "55-Tarifa tentativa cons deb aut"},
        Motivo{T::toRetornoDebitoTarifas, "107", "107-Extrato de protesto"},
        Motivo{T::toRetornoDebitoTarifas, "110", "110 - Outros Motivos"},
        Motivo{T::toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
        Motivo{T::toRetornoRegistroConfirmado, "54", "54-Beneficiário Final não informado"},
        Motivo{T::toRetornoRegistroConfirmado, "P1", "P1 - Outros Motivos"},
        Motivo{T::toRetornoLiquidado, "AB", "AB - Outros Motivos"}})
    EXPECT_EQ(b->DescricaoMotivoRejeicaoTexto(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
