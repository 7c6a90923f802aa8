// The BP-e INI layout: texts written by hand read field by field, a text
// turned into XML that xmllint accepts against the published 1.00 package,
// tickets and TM tickets written and read back, the list limits and the
// line-break marker.

#include <gtest/gtest.h>

#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeIniReader.h"
#include "documents/bpe/BPeIniWriter.h"
#include "documents/bpe/BPeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/BilheteBPeTeste.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

const std::string kPacote = std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/";

using vero::documents::testes::FusoDoEstado;

std::string Crlf(std::string s) {
  std::string r;
  for (char c : s) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

void Ler(TBPe& b, const std::string& texto, int ambiente = 2, int tpEmis = 1) {
  TBPeIniReader r(&b);
  r.Ambiente = ambiente;
  r.tpEmis = tpEmis;
  r.LerIni(texto);
}

int64_t Raw(Currency c) { return c.Raw(); }

const char* const kBilhete = vero::testsupport::cBilheteBPeIni;

TEST(BPeIniLeitura, BilheteCampoACampo) {
  TBPe b;
  Ler(b, Crlf(kBilhete));
  EXPECT_DOUBLE_EQ(b.infBPe.versao, 1.0);
  EXPECT_EQ(b.ide.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(b.ide.cUF, 35);
  EXPECT_EQ(b.ide.mod, 63);
  EXPECT_EQ(b.ide.nBP, 123);
  EXPECT_EQ(b.ide.cBP, 10203040);
  EXPECT_EQ(b.ide.dhEmi, EncodeDateTime(2024, 1, 15, 10, 30, 0, 0));
  EXPECT_EQ(b.ide.tpEmis, TTipoEmissao::teNormal);
  EXPECT_EQ(b.ide.verProc, "Vero 1.0");
  EXPECT_EQ(b.ide.indPres, TPresencaComprador::pcPresencial);
  EXPECT_EQ(b.ide.cMunFim, 3304557);
  EXPECT_EQ(b.emit.CRT, TCRT::crtRegimeNormal);
  EXPECT_EQ(b.emit.TAR, "TAR123");
  EXPECT_EQ(b.emit.enderEmit.CEP, 1310100);
  EXPECT_EQ(b.emit.enderEmit.email, "contato@exemplo.com.br");
  EXPECT_EQ(b.comp.enderComp.cPais, 1058);
  EXPECT_EQ(b.agencia.xNome, "AGENCIA RODOVIARIA");
  EXPECT_EQ(b.agencia.enderAgencia.UF, "SP");
  EXPECT_EQ(b.infBPeSub.chBPe, "");
  EXPECT_EQ(b.infPassagem.dhValidade, EncodeDateTime(2025, 1, 16, 8, 0, 0, 0));
  EXPECT_EQ(b.infPassagem.infPassageiro.dNasc, EncodeDate(1990, 5, 20));
  ASSERT_EQ(b.infViagem.Count(), 1);
  const TInfViagemCollectionItem& v = *b.infViagem[0];
  EXPECT_EQ(v.tpServ, TTipoServico::tsConvencionalSemSanitario);
  EXPECT_EQ(v.tpTrecho, TTipoTrecho::ttConexao);
  EXPECT_EQ(v.dhConexao, EncodeDateTime(2024, 1, 16, 12, 0, 0, 0));
  EXPECT_EQ(v.prefixo, "12345");
  EXPECT_EQ(v.poltrona, 12);
  EXPECT_EQ(v.plataforma, "5");
  EXPECT_EQ(v.infTravessia.tpVeiculo, TTipoVeiculo::tvNenhum);
  EXPECT_EQ(Raw(b.infValorBPe.vPgto), 1505000);
  // An absent tpDesconto reads as "01".
  EXPECT_EQ(b.infValorBPe.tpDesconto, TTipoDesconto::tdTarifaPromocional);
  ASSERT_EQ(b.infValorBPe.Comp.Count(), 1);
  EXPECT_EQ(b.infValorBPe.Comp[0]->tpComp, TTipoComponente::tcTarifa);
  EXPECT_EQ(Raw(b.imp.vTotTrib), 200000);
  EXPECT_EQ(b.imp.ICMS.CST, TCSTIcms::cst00);
  EXPECT_EQ(Raw(b.imp.ICMS.vICMS), 180600);
  ASSERT_EQ(b.pag.Count(), 1);
  EXPECT_EQ(b.pag[0]->tPag, TFormaPagamento::fpCartaoCredito);
  EXPECT_EQ(b.pag[0]->tBand, TBandeiraCard::bcVisa);
  ASSERT_EQ(b.autXML.Count(), 1);
  EXPECT_EQ(b.autXML[0]->CNPJCPF, "11222333000181");
  EXPECT_EQ(b.infAdic.infCpl, "BOA VIAGEM");
  EXPECT_EQ(b.infRespTec.xContato, "FULANO");
}

// The text's ticket, signed and with its QR text, passes the package.
TEST(BPeIniLeitura, BilheteViraXmlAceitoPeloPacote) {
  FusoDoEstado fuso;
  TBPe b;
  Ler(b, kBilhete, 1);
  TBPeXmlWriter w(b);
  w.GerarXml();
  b.infBPeSupl.qrCodBPe = "https://bpe.fazenda.sp.gov.br/BPe/qrcode?chBPe=" + w.ChaveBPe + "&tpAmb=1";
  b.signature.DigestValue = "3q2+7w==";
  b.signature.SignatureValue = "3q2+7w==";
  b.signature.X509Certificate = "3q2+7w==";
  w.GerarXml();
  vero::testsupport::TToolSandbox caixa("bpe-ini-xsd");
  caixa.Write("doc.xml", w.Document().SaveToXml());
  const auto r = caixa.Run("xmllint --nonet --noout --schema '" + kPacote + "bpe_v1.00.xsd' doc.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Defaults, conversions and the rules of single keys, one small text each.
TEST(BPeIniLeitura, RegrasDasChaves) {
  struct Caso {
    const char* nome;
    const char* ini;
    bool (*confere)(const TBPe&);
  };
  const Caso casos[] = {
      {"money ties to even low", "[infValorBPe]\nvBP=10.12345",
       [](const TBPe& b) { return b.infValorBPe.vBP.Raw() == 101234; }},
      {"money ties to even high", "[infValorBPe]\nvBP=10.12355",
       [](const TBPe& b) { return b.infValorBPe.vBP.Raw() == 101236; }},
      {"thousands comma", "[infValorBPe]\nvBP=1.234,56", [](const TBPe& b) { return b.infValorBPe.vBP.Raw() == 12345600; }},
      {"thousands point", "[infValorBPe]\nvBP=1,234.56", [](const TBPe& b) { return b.infValorBPe.vBP.Raw() == 12345600; }},
      {"empty tpDesconto", "[infValorBPe]\ntpDesconto=",
       [](const TBPe& b) { return b.infValorBPe.tpDesconto == TTipoDesconto::tdNenhum; }},
      {"unknown tpBPe", "[ide]\ntpBPe=9", [](const TBPe& b) { return b.ide.tpBPe == TTipoBPe::tbNormal; }},
      {"tpAmb given", "[ide]\ntpAmb=1", [](const TBPe& b) { return b.ide.tpAmb == TVozuTipoAmbiente::taProducao; }},
      {"cUF given", "[ide]\ncUF=31\n[emit]\nUF=SP", [](const TBPe& b) { return b.ide.cUF == 31; }},
      {"no passenger", "[infPassagem]\nxLocOrig=A",
       [](const TBPe& b) {
         return b.infPassagem.infPassageiro.xNome.empty() && b.infPassagem.infPassageiro.tpDoc == TTipoDocumento::tdRG;
       }},
      {"crossing, sitVeiculo absent", "[infViagem001]\ncPercurso=X\ntpVeiculo=02",
       [](const TBPe& b) {
         return b.infViagem[0]->infTravessia.tpVeiculo != TTipoVeiculo::tvNenhum &&
                b.infViagem[0]->infTravessia.sitVeiculo == TSitVeiculo::svVazio;
       }},
      {"pgtoVinc nPag not a number", "[pgtoVinc01]\nnPag=abc\nidTransacao=T1",
       [](const TBPe& b) { return b.pgtoVinc.pgto.Count() == 1 && b.pgtoVinc.pgto[0]->nPag == 0; }},
      {"autXML digits", "[autXML01]\nCNPJCPF=12.345.678/0001-90",
       [](const TBPe& b) { return b.autXML.Count() == 1 && b.autXML[0]->CNPJCPF == "12345678000190"; }},
      {"refDFe without pRedutor", "[ide]\n[refDFe001]\nrefDFeAnt=A",
       [](const TBPe& b) { return b.ide.gCompraGov.refDFe.Count() == 0; }},
      {"refDFe empty first item", "[ide]\npRedutor=10\n[refDFe001]\nrefDFeAnt=\n[refDFe002]\nrefDFeAnt=K2",
       [](const TBPe& b) {
         const auto& r = b.ide.gCompraGov.refDFe;
         return r.Count() == 2 && r[0]->refDFeAnt.empty() && r[1]->refDFeAnt == "K2";
       }},
      {"pag defaults", "[pag01]\ntPag=01",
       [](const TBPe& b) {
         return b.pag[0]->nParcelas == 1 && b.pag[0]->tBand == TBandeiraCard::bcOutros &&
                b.pag[0]->tpIntegra == TtpIntegra::tiNaoInformado;
       }},
      {"list gap", "[pag01]\ntPag=01\n[pag03]\ntPag=01", [](const TBPe& b) { return b.pag.Count() == 1; }},
      {"list FIM", "[pag01]\ntPag=01\n[pag02]\ntPag=FIM\n[pag03]\ntPag=01",
       [](const TBPe& b) { return b.pag.Count() == 1; }},
      {"ICMSUFFim without ICMS", "[ICMSUFFim]\npICMSInterPart=40\nvBCUFFim=100",
       [](const TBPe& b) { return b.imp.ICMSUFFim.vBCUFFim.Raw() == 0; }},
      {"ICMSUFFim with ICMS", "[ICMS]\nCST=00\n[ICMSUFFim]\npICMSInterPart=40\nvBCUFFim=100",
       [](const TBPe& b) { return b.imp.ICMSUFFim.vBCUFFim.Raw() == 1000000; }},
      {"gIBSUF without gIBSCBS", "[IBSCBS]\nCST=000\n[gIBSUF]\npIBSUF=0.1",
       [](const TBPe& b) { return b.imp.IBSCBS.gIBSCBS.gIBSUF.pIBSUF == 0; }},
      {"gTribRegular plain name ignored",
       "[IBSCBS]\nCST=000\n[gIBSCBS]\nvBC=100\n[gTribRegular]\nvTribRegIBSUF=1\n[gTribRegular-10-1]\nvTribRegIBSUF=2",
       [](const TBPe& b) { return b.imp.IBSCBS.gIBSCBS.gTribRegular.vTribRegIBSUF == 2; }},
      {"TM ignores ticket sections", "[ide]\ntpBPe=4\n[Imp]\nvTotDFe=5\n[pag01]\ntPag=01",
       [](const TBPe& b) { return b.imp.vTotDFe == 0 && b.pag.Count() == 0; }},
  };
  for (const Caso& c : casos) {
    TBPe b;
    Ler(b, c.ini);
    EXPECT_TRUE(c.confere(b)) << c.nome;
  }
}

TEST(BPeIniLeitura, FalhasDeCodigoENumero) {
  struct Caso {
    const char* ini;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"[ide]\ntpAmb=7", "Valor string inválido para TVozuTipoAmbiente: 7"},
      {"[IBSCBS]\nCST=XYZ", "Valor string inválido para TCSTIBSCBS: XYZ"},
      {"[IBSCBS]\nCST=000\nindDoacao=2", "Valor string inválido para TIndicadorEx: 2"},
  };
  for (const Caso& c : casos) {
    TBPe b;
    try {
      Ler(b, c.ini);
      ADD_FAILURE() << c.ini;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  TBPe b;
  EXPECT_THROW(Ler(b, "[ide]\ntpBPe=4\n[detBPeTM01]\nidEqpCont=abc"), vero::rtl::EConvertError);
}

// ---- writing ----

void PreencherBilhete(TBPe& b) {
  Ler(b, kBilhete, 1);
  b.infPassagem.infPassageiro.email = "maria@exemplo.com.br";
  b.infViagem[0]->infTravessia.tpVeiculo = TTipoVeiculo::tvMotocicleta;
  b.infViagem[0]->infTravessia.sitVeiculo = TSitVeiculo::svCarregado;
  b.ide.gCompraGov.pRedutor = 12.5;
  b.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgUniao;
  b.ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
  b.ide.gCompraGov.refDFe.New()->refDFeAnt = "REF1";
  b.imp.vTotDFe = 151.25;
  TIBSCBS& g = b.imp.IBSCBS;
  g.CST = TCSTIBSCBS::cst000;
  g.cClassTrib = "000001";
  g.indDoacao = TIndicadorEx::tieSim;
  g.gIBSCBS.vBC = 150.5;
  g.gIBSCBS.vIBS = 0.15;
  g.gIBSCBS.gIBSUF.pIBSUF = 0.1;
  g.gIBSCBS.gIBSUF.gRed.pAliqEfet = 0.05;
  g.gIBSCBS.gCBS.vCBS = 1.35;
  g.gIBSCBS.gTribRegular.CSTReg = TCSTIBSCBS::cst000;
  g.gIBSCBS.gTribRegular.vTribRegIBSUF = 0.2;
  g.gEstornoCred.vCBSEstCred = 0.3;
  TpgtoCollectionItem* p = b.pgtoVinc.pgto.New();
  p->nPag = 1;
  p->idTransacao = "TX9";
  b.infBPe.Id = "BPe35240111222333000181630010000001231102030402";
}

std::string Escrever(TBPe& b) { return TBPeIniWriter(&b).GravarIni(); }

bool Tem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

TEST(BPeIniEscrita, BilheteIdaEVolta) {
  TBPe b;
  PreencherBilhete(b);
  const std::string texto = Escrever(b);
  EXPECT_EQ(texto.rfind("[infBPe]\r\nversao=1.00\r\n[ide]\r\n", 0), 0u) << texto;
  EXPECT_FALSE(Tem(texto, "\r\n\r\n"));
  EXPECT_FALSE(Tem(texto, " = ")) << texto;
  EXPECT_FALSE(Tem(texto, "CFOP="));
  EXPECT_TRUE(Tem(texto, "\r\ntpEnteGov=1\r\npRedutor=12,5\r\ntpOperGov=1\r\n[refDFe001]\r\nrefDFeAnt=REF1\r\n[emit]"))
      << texto;
  EXPECT_TRUE(Tem(texto, "\r\ndhCont=\r\n"));
  EXPECT_TRUE(Tem(texto, "[infBPeSub]\r\nchBPe=\r\ntpSub=1\r\n"));
  EXPECT_TRUE(Tem(texto, "\r\ndhViagem=16/01/2024 08:00:00\r\ndhConexao=16/01/2024 12:00:00\r\n"));
  EXPECT_TRUE(Tem(texto, "[gTribRegular-10-1]\r\nCSTReg=000\r\n"));
  EXPECT_TRUE(Tem(texto, "[gEstornoCred]\r\nvIBSEstCred=0\r\nvCBSEstCred=0,3\r\n"));
  EXPECT_FALSE(Tem(texto, "[gTribCompraGov]"));

  TBPe lido;
  Ler(lido, texto, 1);
  lido.infBPe.Id = b.infBPe.Id;
  EXPECT_EQ(Escrever(lido), texto);
  EXPECT_EQ(lido.ide.gCompraGov.tpOperGov, TtpOperGov::togFornecimento);
  EXPECT_EQ(lido.infViagem[0]->infTravessia.sitVeiculo, TSitVeiculo::svCarregado);
  EXPECT_EQ(lido.imp.IBSCBS.indDoacao, TIndicadorEx::tieSim);
  EXPECT_DOUBLE_EQ(lido.imp.IBSCBS.gIBSCBS.gIBSUF.gRed.pAliqEfet, 0.05);
  EXPECT_DOUBLE_EQ(lido.imp.IBSCBS.gIBSCBS.gTribRegular.vTribRegIBSUF, 0.2);
  EXPECT_EQ(lido.pgtoVinc.pgto[0]->idTransacao, "TX9");
}

void PreencherTM(TBPe& b) {
  Ler(b, "[ide]\ntpBPe=4\nCFOP=5357\ncUF=35\nnBP=7\n[emit]\nCNPJ=11222333000181\nUF=SP", 1);
  TdetBPeTMCollectionItem* v = b.detBPeTM.New();
  v->idEqpCont = 42;
  v->UFIniViagem = "SP";
  v->placa = "ABC1D23";
  v->prefixo = "P1";
  for (int j = 0; j < 2; ++j) {
    TdetCollectionItem* d = v->det.New();
    d->nViagem = 10 + j;
    d->cMunIni = 3550308;
    d->qPass = "3";
    d->vBP = Currency::FromDouble(13.5);
    d->imp.ICMS.CST = TCSTIcms::cst90;
    d->imp.infAdFisco = "FISCO";
    d->imp.ICMS.vBCOutraUF = Currency::FromDouble(40.5);
    d->imp.ICMS.cBenef = "SP123";
    d->Comp.New()->xNome = "TARIFA";
  }
  v->det[0]->nContInicio = "100";
  v->det[1]->imp.IBSCBS.gIBSCBS.vBC = 13.5;
  v->det[1]->imp.IBSCBS.gIBSCBS.gTribRegular.vTribRegIBSUF = 0.4;
  b.total.qPass = 6;
  b.total.vBP = Currency::FromDouble(27);
  b.total.IBSCBSTot.vBCIBSCBS = 13.5;
  b.total.IBSCBSTot.gIBS.gIBSMun.vIBSMun = 0.02;
  b.infBPe.Id = "BPe35240111222333000181630010000001231102030402";
}

TEST(BPeIniEscrita, BilheteTMIdaEVolta) {
  TBPe b;
  PreencherTM(b);
  const std::string texto = Escrever(b);
  EXPECT_TRUE(Tem(texto, "\r\nCFOP=5357\r\n"));
  const std::string ide = texto.substr(0, texto.find("[emit]"));
  for (const char* k : {"indPres=", "UFIni=", "cMunIni=", "UFFim=", "cMunFim="}) EXPECT_FALSE(Tem(ide, k)) << k;
  for (const char* s : {"[comp]", "[Imp]", "[infPassagem]", "[infAdic]"}) EXPECT_FALSE(Tem(texto, s)) << s;
  EXPECT_TRUE(Tem(texto, "[detBPeTM01]\r\nidEqpCont=42\r\n"));
  EXPECT_TRUE(Tem(texto, "[det01001]\r\nnViagem=10\r\ncMunIni=3550308\r\ncMunFim=0\r\nnContInicio=100\r\nnContFim=\r\n"));
  EXPECT_TRUE(Tem(texto, "[det01002]\r\nnViagem=11\r\ncMunIni=3550308\r\ncMunFim=0\r\nqPass=3\r\nvBP=13,5\r\n"));
  EXPECT_TRUE(Tem(texto,
                  "[ICMS01001]\r\nCST=90\r\ninfAdFisco=FISCO\r\npRedBC=0\r\nvBC=0\r\npICMS=0\r\nvICMS=0\r\nvCred=0\r\n"
                  "pRedBCOutraUF=0\r\nvBCOutraUF=40,5\r\npICMSOutraUF=0\r\nvICMSOutraUF=0\r\nvICMSDeson=0\r\n"
                  "cBenef=SP123\r\n[Comp01001001]\r\nxNome=TARIFA\r\nqComp=0\r\n"))
      << texto;
  EXPECT_TRUE(Tem(texto, "[gTribRegular01002]\r\n"));
  EXPECT_FALSE(Tem(texto, "[IBSCBS01001]"));
  EXPECT_TRUE(Tem(texto, "[total]\r\nqPass=6\r\nvBP=27\r\n"));
  EXPECT_TRUE(Tem(texto, "[gIBSMunTot]\r\nvDif=0\r\nvDevTrib=0\r\nvIBSMun=0,02\r\n"));

  TBPe lido;
  Ler(lido, texto, 1);
  lido.infBPe.Id = b.infBPe.Id;
  EXPECT_EQ(Escrever(lido), texto);
  ASSERT_EQ(lido.detBPeTM.Count(), 1);
  ASSERT_EQ(lido.detBPeTM[0]->det.Count(), 2);
  const TdetCollectionItem& d = *lido.detBPeTM[0]->det[0];
  EXPECT_EQ(d.imp.ICMS.CST, TCSTIcms::cst90);
  EXPECT_EQ(d.imp.ICMS.vBCOutraUF.Raw(), 405000);
  EXPECT_EQ(d.imp.infAdFisco, "FISCO");
  EXPECT_EQ(lido.imp.ICMS.vBCOutraUF.Raw(), 0);
  EXPECT_DOUBLE_EQ(lido.detBPeTM[0]->det[1]->imp.IBSCBS.gIBSCBS.gTribRegular.vTribRegIBSUF, 0.4);
  EXPECT_DOUBLE_EQ(lido.total.IBSCBSTot.gIBS.gIBSMun.vIBSMun, 0.02);
}

TEST(BPeIniEscrita, SemChaveValidaNadaSai) {
  TBPe b;
  PreencherBilhete(b);
  for (const char* id : {"", "BPe35240111222333000181630010000001231102030406"}) {
    b.infBPe.Id = id;
    try {
      Escrever(b);
      ADD_FAILURE() << id;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "BPe Inconsistente para gerar INI. Chave Inválida.");
    }
  }
}

TEST(BPeIniEscrita, QuebraDeLinhaViraMarcador) {
  TBPe b;
  PreencherBilhete(b);
  b.infAdic.infCpl = "linha 1\r\nlinha 2\nlinha 3";
  TBPeIniWriter w(&b);
  EXPECT_TRUE(Tem(w.GravarIni(), "\r\ninfCpl=linha 1|linha 2|linha 3\r\n"));
  w.QuebradeLinha = " / ";
  EXPECT_TRUE(Tem(w.GravarIni(), "\r\ninfCpl=linha 1 / linha 2 / linha 3\r\n"));
}

// A list beyond its numbering: the writer names the section and the limit;
// the reader ends at the last number.
TEST(BPeIniListas, LimiteDaNumeracao) {
  struct Caso {
    const char* secao;
    const char* limite;
    void (*encher)(TBPe&);
  };
  const Caso casos[] = {
      {"pag", "99", [](TBPe& b) { while (b.pag.Count() < 100) b.pag.New(); }},
      {"infViagem", "999", [](TBPe& b) { while (b.infViagem.Count() < 1000) b.infViagem.New()->cPercurso = "X"; }},
      {"det01", "999",
       [](TBPe& b) {
         b.ide.tpBPe = TTipoBPe::tbBPeTM;
         TdetBPeTMCollectionItem* v = b.detBPeTM.New();
         while (v->det.Count() < 1000) v->det.New();
       }},
  };
  for (const Caso& c : casos) {
    TBPe b;
    PreencherBilhete(b);
    c.encher(b);
    try {
      Escrever(b);
      ADD_FAILURE() << c.secao;
    } catch (const vero::rtl::Exception& e) {
      const std::string m = e.what();
      EXPECT_TRUE(Tem(m, std::string("seções ") + c.secao + " passa do número " + c.limite)) << m;
    }
  }

  std::string texto;
  for (int n = 1; n <= 100; ++n) {
    const std::string num = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    texto += "[pag" + num + "]\ntPag=01\n";
  }
  TBPe b;
  Ler(b, texto);
  EXPECT_EQ(b.pag.Count(), 99);
}

}  // namespace
}  // namespace vero::documents::bpe
