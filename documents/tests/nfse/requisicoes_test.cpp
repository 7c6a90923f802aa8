#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "documents/nfse/VozuNFSeXRequisicoes.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::nfse {
namespace {

using conv::TtpConsulta;
using conv::TtpEvento;
using conv::TtpPeriodo;
using conv::TtpRetorno;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

// A text with no "=" is no INI text to the loader: an INI of only the
// section header comes as a file.
struct ArquivoIni {
  std::filesystem::path dir, arq;
  explicit ArquivoIni(const std::string& texto)
      : dir(std::filesystem::path(testing::TempDir()) / "requisicoes_nfse"), arq(dir / "req.ini") {
    std::filesystem::create_directories(dir);
    std::ofstream(arq) << texto;
  }
  ~ArquivoIni() { std::filesystem::remove_all(dir); }
};

std::string ErroDe(auto&& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

// ======== defaults ========

TEST(RequisicoesNFSe, ValoresIniciais) {
  TInfConsultaNFSe c;
  EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorNumero);
  EXPECT_EQ(c.tpPeriodo, TtpPeriodo::tpEmissao);
  EXPECT_EQ(c.tpRetorno, TtpRetorno::trXml);
  EXPECT_EQ(c.Pagina, 1);
  EXPECT_EQ(c.DataInicial, 0);
  EXPECT_EQ(c.DataFinal, 0);
  EXPECT_EQ(c.DataRecibo, 0);
  EXPECT_EQ(c.NumeroIniNFSe, "");
  EXPECT_EQ(c.ChaveNFSe, "");

  TInfCancelamento k;
  EXPECT_EQ(k.DataEmissaoNFSe, 0);
  EXPECT_EQ(k.NumeroRps, 0);
  EXPECT_EQ(k.ValorNFSe, 0);
  EXPECT_EQ(k.CodMunicipio, 0);
  EXPECT_EQ(k.NumeroNFSe, "");

  TInfEvento e;
  EXPECT_EQ(e.pedRegEvento().tpEvento, TtpEvento::teCancelamento);
  EXPECT_EQ(e.pedRegEvento().tpAmb, 0);
  EXPECT_EQ(e.pedRegEvento().dhEvento, 0);
  EXPECT_EQ(e.pedRegEvento().ID, "");

  // The link query starts at page 0, the NFS-e query at page 1.
  TInfConsultaLinkNFSe l;
  EXPECT_EQ(l.Pagina, 0);
  EXPECT_EQ(l.NumeroRps, 0);
  EXPECT_EQ(l.Competencia, 0);
  EXPECT_EQ(l.DtEmissao, 0);
}

// ======== ConsultarNFSe ========

TEST(RequisicoesNFSe, ConsultaLeTodasAsChaves) {
  TInfConsultaNFSe c;
  ASSERT_TRUE(c.LerFromIni(
      "[ConsultarNFSe]\n"
      "tpConsulta=7\ntpPeriodo=2\ntpRetorno=PDF\n"
      "NumeroIniNFSe=10\nNumeroFinNFSe=20\nSerieNFSe=A1\nNumeroLote=77\n"
      "DataInicial=05/03/2026\nDataFinal=06-03-2026 10:20:30\n"
      "CNPJPrestador=11222333000181\nIMPrestador=123\nCNPJTomador=99888777000166\nIMTomador=456\n"
      "CNPJInter=55444333000122\nIMInter=789\nRazaoInter=Intermediaria Ltda\nCadEconomico=CE1\n"
      "CodServ=01.01\nCodVerificacao=ABC-123\nChaveNFSe=35503082\nPagina=3\nNumeroRps=42\n"
      "DataRecibo=07.03.2026\n"));
  EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorChave);
  EXPECT_EQ(c.tpPeriodo, TtpPeriodo::tpCompetencia);
  EXPECT_EQ(c.tpRetorno, TtpRetorno::trPDF);
  EXPECT_EQ(c.NumeroIniNFSe, "10");
  EXPECT_EQ(c.NumeroFinNFSe, "20");
  EXPECT_EQ(c.SerieNFSe, "A1");
  EXPECT_EQ(c.NumeroLote, "77");
  EXPECT_DOUBLE_EQ(c.DataInicial, EncodeDate(2026, 3, 5));
  EXPECT_DOUBLE_EQ(c.DataFinal, EncodeDateTime(2026, 3, 6, 10, 20, 30, 0));
  EXPECT_EQ(c.CNPJPrestador, "11222333000181");
  EXPECT_EQ(c.IMPrestador, "123");
  EXPECT_EQ(c.CNPJTomador, "99888777000166");
  EXPECT_EQ(c.IMTomador, "456");
  EXPECT_EQ(c.CNPJInter, "55444333000122");
  EXPECT_EQ(c.IMInter, "789");
  EXPECT_EQ(c.RazaoInter, "Intermediaria Ltda");
  EXPECT_EQ(c.CadEconomico, "CE1");
  EXPECT_EQ(c.CodServ, "01.01");
  EXPECT_EQ(c.CodVerificacao, "ABC-123");
  EXPECT_EQ(c.ChaveNFSe, "35503082");
  EXPECT_EQ(c.Pagina, 3);
  EXPECT_EQ(c.NumeroRps, "42");
  EXPECT_DOUBLE_EQ(c.DataRecibo, EncodeDate(2026, 3, 7));
}

TEST(RequisicoesNFSe, ConsultaSoComOCabecalhoTomaOsPadroes) {
  TInfConsultaNFSe c;
  c.tpConsulta = TtpConsulta::tcPorFaixa;
  c.tpRetorno = TtpRetorno::trPDF;
  c.Pagina = 9;
  c.DataInicial = 100;
  c.CodServ = "x";
  ArquivoIni so("[ConsultarNFSe]\n");
  ASSERT_TRUE(c.LerFromIni(so.arq.string()));
  EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorNumero);
  EXPECT_EQ(c.tpPeriodo, TtpPeriodo::tpEmissao);
  EXPECT_EQ(c.tpRetorno, TtpRetorno::trXml);
  EXPECT_EQ(c.Pagina, 1);
  EXPECT_EQ(c.DataInicial, 0);
  EXPECT_EQ(c.DataFinal, 0);
  EXPECT_EQ(c.DataRecibo, 0);
  EXPECT_EQ(c.CodServ, "");
}

TEST(RequisicoesNFSe, ConsultaCodigosEValores) {
  struct Caso {
    const char* linhas;
    TtpConsulta consulta;
    TtpPeriodo periodo;
    TtpRetorno retorno;
    int pagina;
  };
  const Caso casos[] = {
      {"tpConsulta=1", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpConsulta=2", TtpConsulta::tcPorFaixa, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpConsulta=3", TtpConsulta::tcPorPeriodo, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpConsulta=4", TtpConsulta::tcServicoPrestado, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpConsulta=5", TtpConsulta::tcServicoTomado, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpConsulta=6", TtpConsulta::tcPorCodigoVerificacao, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      // A code not in the list gives the first value, never an error.
      {"tpConsulta=8", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpPeriodo=3", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"tpRetorno=pdf", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trPDF, 1},
      {"tpRetorno=HTML", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      // An integer key that is not a number gives its default.
      {"Pagina=dois", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 1},
      {"Pagina=0", TtpConsulta::tcPorNumero, TtpPeriodo::tpEmissao, TtpRetorno::trXml, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linhas);
    TInfConsultaNFSe c;
    c.Pagina = 5;
    ASSERT_TRUE(c.LerFromIni(std::string("[ConsultarNFSe]\n") + caso.linhas + "\n"));
    EXPECT_EQ(c.tpConsulta, caso.consulta);
    EXPECT_EQ(c.tpPeriodo, caso.periodo);
    EXPECT_EQ(c.tpRetorno, caso.retorno);
    EXPECT_EQ(c.Pagina, caso.pagina);
  }
}

TEST(RequisicoesNFSe, DataInicialZeroOuAusenteDaZero) {
  for (const char* texto : {"[ConsultarNFSe]\nDataInicial=0\n", "[ConsultarNFSe]\nNumeroLote=1\n"}) {
    SCOPED_TRACE(texto);
    TInfConsultaNFSe c;
    c.DataInicial = 45000;
    ASSERT_TRUE(c.LerFromIni(texto));
    EXPECT_EQ(c.DataInicial, 0);
  }
}

TEST(RequisicoesNFSe, DataIlegivelNomeiaAChave) {
  TInfConsultaNFSe c;
  EXPECT_EQ(ErroDe([&] { c.LerFromIni("[ConsultarNFSe]\nDataFinal=amanha\n"); }),
            "Erro ao ler a chave DataFinal da seção ConsultarNFSe: esperada uma data. Conteúdo inválido = amanha");
}

// ======== the loader ========

TEST(RequisicoesNFSe, TextoQueNaoEhIniNemArquivoFalhaSemMudarNada) {
  TInfCancelamento k;
  k.NumeroNFSe = "123";
  EXPECT_EQ(ErroDe([&] { k.LerFromIni("{\"NumeroNFSe\": 1}"); }), "String INI informada não é válida.");
  EXPECT_EQ(ErroDe([&] { k.LerFromIni("[CancelarNFSe]\n"); }), "String INI informada não é válida.");
  EXPECT_EQ(k.NumeroNFSe, "123");
  TInfEvento e;
  EXPECT_EQ(ErroDe([&] { e.LerFromIni("/nao/existe/evento.ini"); }),
            "Arquivo: /nao/existe/evento.ini não encontrado.");
}

TEST(RequisicoesNFSe, LeDeArquivo) {
  ArquivoIni a("[ConsultarLinkNFSe]\nNumeroNFSe=55\nPagina=2\n");
  TInfConsultaLinkNFSe l;
  ASSERT_TRUE(l.LerFromIni(a.arq.string()));
  EXPECT_EQ(l.NumeroNFSe, "55");
  EXPECT_EQ(l.Pagina, 2);
}

// ======== CancelarNFSe ========

TEST(RequisicoesNFSe, CancelamentoLeTodasAsChaves) {
  TInfCancelamento k;
  ASSERT_TRUE(k.LerFromIni(
      "[CancelarNFSe]\n"
      "NumeroNFSe=1001\nSerieNFSe=S\nChaveNFSe=CH1\nDataEmissaoNFSe=10/02/2026 08:09:10\n"
      "CodCancelamento=2\nMotCancelamento=Erro na emissao\nNumeroLote=9\nNumeroRps=321\nSerieRps=R\n"
      "ValorNFSe=1234,56\nCodVerificacao=V1\nemail=a@b.com\nNumeroNFSeSubst=1002\nSerieNFSeSubst=T\n"
      "CodServ=14.01\nCodMunicipio=3550308\nCNPJCPFTomador=12345678909\n"));
  EXPECT_EQ(k.NumeroNFSe, "1001");
  EXPECT_EQ(k.SerieNFSe, "S");
  EXPECT_EQ(k.ChaveNFSe, "CH1");
  EXPECT_DOUBLE_EQ(k.DataEmissaoNFSe, EncodeDateTime(2026, 2, 10, 8, 9, 10, 0));
  EXPECT_EQ(k.CodCancelamento, "2");
  EXPECT_EQ(k.MotCancelamento, "Erro na emissao");
  EXPECT_EQ(k.NumeroLote, "9");
  EXPECT_EQ(k.NumeroRps, 321);
  EXPECT_EQ(k.SerieRps, "R");
  EXPECT_DOUBLE_EQ(k.ValorNFSe, 1234.56);
  EXPECT_EQ(k.CodVerificacao, "V1");
  EXPECT_EQ(k.email, "a@b.com");
  EXPECT_EQ(k.NumeroNFSeSubst, "1002");
  EXPECT_EQ(k.SerieNFSeSubst, "T");
  EXPECT_EQ(k.CodServ, "14.01");
  EXPECT_EQ(k.CodMunicipio, 3550308);
  EXPECT_EQ(k.CNPJCPFTomador, "12345678909");
}

TEST(RequisicoesNFSe, CancelamentoValorVazioEInteirosIlegiveis) {
  TInfCancelamento k;
  k.ValorNFSe = 7;
  k.NumeroRps = 4;
  k.CodMunicipio = 5;
  ASSERT_TRUE(k.LerFromIni("[CancelarNFSe]\nValorNFSe=\nNumeroRps=abc\nCodMunicipio=\n"));
  EXPECT_EQ(k.ValorNFSe, 0);
  EXPECT_EQ(k.NumeroRps, 0);
  EXPECT_EQ(k.CodMunicipio, 0);
  EXPECT_EQ(k.DataEmissaoNFSe, 0);
}

// ======== Evento ========

TEST(RequisicoesNFSe, EventoLeTodasAsChavesEmPedRegEvento) {
  TInfEvento e;
  ASSERT_TRUE(e.LerFromIni(
      "[Evento]\n"
      "tpAmb=2\nverAplic=App 1.0\ndhEvento=01/04/2026 12:00:01\nchNFSe=CHAVE50\nnPedRegEvento=3\n"
      "tpEvento=e105102\ncMotivo=1\nxMotivo=Substituicao\nchSubstituta=CHAVE51\nID=naoLido\n"));
  const TpedRegEvento& p = e.pedRegEvento();
  EXPECT_EQ(p.tpAmb, 2);
  EXPECT_EQ(p.verAplic, "App 1.0");
  EXPECT_DOUBLE_EQ(p.dhEvento, EncodeDateTime(2026, 4, 1, 12, 0, 1, 0));
  EXPECT_EQ(p.chNFSe, "CHAVE50");
  EXPECT_EQ(p.nPedRegEvento, 3);
  EXPECT_EQ(p.tpEvento, TtpEvento::teCancelamentoSubstituicao);
  EXPECT_EQ(p.cMotivo, 1);
  EXPECT_EQ(p.xMotivo, "Substituicao");
  EXPECT_EQ(p.chSubstituta, "CHAVE51");
  // The ID is built by the provider, never read.
  EXPECT_EQ(p.ID, "");
}

TEST(RequisicoesNFSe, EventoCodigos) {
  struct Caso {
    const char* linhas;
    TtpEvento esperado;
  };
  const Caso casos[] = {
      {"", TtpEvento::teCancelamento},
      {"tpEvento=e101103", TtpEvento::teAnaliseParaCancelamento},
      {"tpEvento=E101103", TtpEvento::teAnaliseParaCancelamento},
      {"tpEvento=e999999", TtpEvento::teCancelamento},
      {"tpEvento=e202201", TtpEvento::teConfirmacaoPrestador},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linhas);
    TInfEvento e;
    e.pedRegEvento().tpEvento = TtpEvento::teRejeicaoTomador;
    ASSERT_TRUE(e.LerFromIni(std::string("[Evento]\nxMotivo=m\n") + caso.linhas + "\n"));
    EXPECT_EQ(e.pedRegEvento().tpEvento, caso.esperado);
  }
}

TEST(RequisicoesNFSe, EventoDataIlegivelNomeiaAChave) {
  TInfEvento e;
  EXPECT_EQ(ErroDe([&] { e.LerFromIni("[Evento]\ndhEvento=31/02/2026\n"); }),
            "Erro ao ler a chave dhEvento da seção Evento: esperada uma data. Conteúdo inválido = 31/02/2026");
}

// ======== ConsultarLinkNFSe ========

TEST(RequisicoesNFSe, LinkLeTodasAsChaves) {
  TInfConsultaLinkNFSe l;
  ASSERT_TRUE(l.LerFromIni(
      "[ConsultarLinkNFSe]\n"
      "Competencia=01/03/2026\nDtEmissao=15/03/2026 09:30:00\nNumeroNFSe=88\nSerieNFSe=U\n"
      "NumeroRps=17\nSerieRps=RP\nTipoRps=1\nPagina=4\nCnpjCpfToma=11222333000181\n"));
  EXPECT_DOUBLE_EQ(l.Competencia, EncodeDate(2026, 3, 1));
  EXPECT_DOUBLE_EQ(l.DtEmissao, EncodeDateTime(2026, 3, 15, 9, 30, 0, 0));
  EXPECT_EQ(l.NumeroNFSe, "88");
  EXPECT_EQ(l.SerieNFSe, "U");
  EXPECT_EQ(l.NumeroRps, 17);
  EXPECT_EQ(l.SerieRps, "RP");
  EXPECT_EQ(l.TipoRps, "1");
  EXPECT_EQ(l.Pagina, 4);
  EXPECT_EQ(l.CnpjCpfToma, "11222333000181");
}

TEST(RequisicoesNFSe, LinkSoComOCabecalhoTomaOsPadroes) {
  TInfConsultaLinkNFSe l;
  l.Pagina = 3;
  l.NumeroRps = 3;
  l.TipoRps = "x";
  ArquivoIni so("[ConsultarLinkNFSe]\n");
  ASSERT_TRUE(l.LerFromIni(so.arq.string()));
  EXPECT_EQ(l.Pagina, 0);
  EXPECT_EQ(l.NumeroRps, 0);
  EXPECT_EQ(l.TipoRps, "");
  EXPECT_EQ(l.Competencia, 0);
}

}  // namespace
}  // namespace vero::documents::nfse
