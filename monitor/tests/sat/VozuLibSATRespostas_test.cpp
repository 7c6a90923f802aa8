/*
 * Checks the INI text of the SAT answer records with fields set by hand, without filling them from
 * a component. A table gives, per case, a function that makes a record and the exact text
 * expected; the parameterised test runs the function, calls GerarTexto and compares the whole
 * string. Two further tests stand apart: one turns a status structure into a record and checks its
 * texts, the other checks that the general record refuses Processar. No state is shared between
 * the cases, since each makes its own record.
 */
#include "monitor/sat/VozuLibSATRespostas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "documents/sat/VozuSAT.h"

namespace vero::monitor::sat {
namespace {

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto cod = TVozuLibCodificacao::codUTF8;

struct CasoRegistro {
  const char* nome;
  // Returns the base pointer because the record types differ from row to row; the record is made
  // when the test runs, not when the table is built.
  std::function<std::unique_ptr<TVozuLibRespostaBase>()> criar;
  const char* ini;
};

class RegistrosSAT : public ::testing::TestWithParam<CasoRegistro> {};

// Section and fields of each record, written whole.
TEST_P(RegistrosSAT, SecaoECampos) { EXPECT_EQ(GetParam().criar()->GerarTexto(), GetParam().ini); }

// T has to be named at the call, since it cannot be deduced from a lambda. Naming it also fixes
// the parameter of the generic lambdas passed in, so they reach the fields of the derived record
// before it is returned as its base.
template <class T>
std::unique_ptr<TVozuLibRespostaBase> Preenchido(const std::function<void(T&)>& preencher) {
  auto r = std::make_unique<T>(INI, cod);
  preencher(*r);
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegistrosSAT,
    ::testing::Values(
        CasoRegistro{"PadraoComSecaoDoCriador",
                     [] {
                       // This record takes its section name from the caller; the others are made
                       // without one and write a fixed name.
                       auto r = std::make_unique<TPadraoSATResposta>("CFe", INI, cod);
                       r->Arquivo = "/pdf/a.pdf";
                       r->XML = "<CFe/>";
                       return std::unique_ptr<TVozuLibRespostaBase>(std::move(r));
                     },
                     "[CFe]\r\nArquivo=/pdf/a.pdf\r\nXML=<CFe/>\r\n"},
        CasoRegistro{"ConsultarSessao",
                     [] {
                       return Preenchido<TRetornoConsultarSessao>([](auto& r) {
                         r.nCFe = "0";
                         r.XML = "<CFe/>";
                       });
                     },
                     "[CFE]\r\nArquivo=\r\nXML=<CFe/>\r\nnCFe=0\r\n"},
        CasoRegistro{"ConsultarSessaoCancelado",
                     [] { return Preenchido<TRetornoConsultarSessaoCancelado>([](auto& r) { r.nCFeCanc = "12"; }); },
                     "[CANCELAMENTO]\r\nArquivo=\r\nXML=\r\nnCFeCanc=12\r\n"},
        CasoRegistro{"CriarCFe", [] { return Preenchido<TRetornoCriarCFe>([](auto& r) { r.nCFe = "7"; }); },
                     "[CFE]\r\nArquivo=\r\nXML=\r\nnCFe=7\r\n"},
        CasoRegistro{"CancelarCFe",
                     [] {
                       return Preenchido<TRetornoCancelarCFe>([](auto& r) {
                         r.Resultado = "1|07000|ok";
                         r.NumeroSessao = 1;
                         r.CodigoDeRetorno = 7000;
                         r.RetornoStr = "1|07000|ok";
                       });
                     },
                     "[CANCELAMENTO]\r\nArquivo=\r\nCodigoDeRetorno=7000\r\nNumeroSessao=1\r\n"
                     "Resultado=1|07000|ok\r\nRetornoStr=1|07000|ok\r\nXML=\r\n"},
        CasoRegistro{"TesteFimaFim",
                     [] { return Preenchido<TRetornoTesteFimaFim>([](auto& r) { r.CodigoDeRetorno = 9000; }); },
                     "[TESTEFIMAFIM]\r\nArquivo=\r\nCodigoDeRetorno=9000\r\nNumeroSessao=0\r\nResultado=\r\n"
                     "RetornoStr=\r\nXML=\r\n"},
        CasoRegistro{"Envio",
                     [] {
                       // nCFe is a number in this record and a text in the session and creation
                       // records. It comes last because keys are sorted by byte value, capitals
                       // first. Unset numbers are written as 0 and unset texts as nothing.
                       return Preenchido<TRetornoEnvio>([](auto& r) {
                         r.nCFe = 45;
                         r.NumeroSessao = 123456;
                       });
                     },
                     "[ENVIO]\r\nArquivo=\r\nCodigoDeRetorno=0\r\nNumeroSessao=123456\r\nResultado=\r\n"
                     "RetornoStr=\r\nXML=\r\nnCFe=45\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RegistrosSAT, StatusComOsTextosDasEnumeracoes) {
  vero::documents::sat::TVozuSATStatus s;
  s.NSERIE = "900004019";
  s.STATUS_LAN = vero::documents::sat::TVozuSATStatusLan::slNaoConectado;
  s.NIVEL_BATERIA = vero::documents::sat::TVozuSATNivelBateria::nbMedio;
  s.ESTADO_OPERACAO = vero::documents::sat::TVozuSATEstadoOperacao::eoBloqueioAutonomo;
  TRetornoStatusSAT r(INI, cod);
  r.Preencher(s);
  // The record holds the enumerations as text, in capitals with underscores and without accents.
  EXPECT_EQ(r.STATUS_LAN, "NAO_CONECTADO");
  EXPECT_EQ(r.NIVEL_BATERIA, "MEDIO");
  EXPECT_EQ(r.ESTADO_OPERACAO, "BLOQUEIO_AUTONOMO");
  EXPECT_EQ(r.NSERIE, "900004019");
  EXPECT_NE(r.GerarTexto().find("[STATUSSAT]\r\n"), std::string::npos);
}

TEST(RegistrosSAT, ProcessarSemPreenchedorProprioFalha) {
  vero::documents::sat::TVozuSAT sat;
  TPadraoSATResposta r("CFe", INI, cod);
  EXPECT_THROW(r.Processar(sat), vero::rtl::Exception);
}

}  // namespace
}  // namespace vero::monitor::sat
