#include "monitor/answer/VozuLibResposta.h"

#include <gtest/gtest.h>

#include <string>

#include "RegistrosTeste.h"
#include "monitor/answer/LibConsultaCPFConsulta.h"

namespace vero::monitor {
namespace {

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto XML = TVozuLibRespostaTipo::resXML;
constexpr auto JSON = TVozuLibRespostaTipo::resJSON;

TEST(TVozuLibRespostaBase, KeepsItsNameFormatAndSerializer) {
  TVozuLibRespostaBase r("Retorno", JSON, TVozuLibCodificacao::codANSI);
  EXPECT_EQ(r.Secao(), "Retorno");
  EXPECT_EQ(r.Tipo(), JSON);
  EXPECT_EQ(r.Codificacao(), TVozuLibCodificacao::codANSI);
  EXPECT_EQ(r.Serializador().Tipo(), JSON);
  EXPECT_EQ(r.Serializador().Codificacao(), TVozuLibCodificacao::codANSI);
  // Its own fields are not published.
  EXPECT_TRUE(ListarPropriedades(r).empty());
}

TEST(TVozuLibRespostaBase, GerarTextoWritesTheRecordInItsFormat) {
  for (TVozuLibRespostaTipo tipo : {INI, XML, JSON}) {
    teste::TEvento r("Retorno", tipo);
    r.CStat = 107;
    r.XMotivo = "Serviço em operação";
    EXPECT_EQ(r.GerarTexto(), r.Serializador().Serializar(r));
  }
  teste::TEvento json("Retorno", JSON);
  json.CStat = 107;
  EXPECT_EQ(json.GerarTexto(), "{ \"Retorno\" : { \"CStat\" : 107, \"XMotivo\" : \"\" } }");
}

TEST(TVozuLibRespostaBase, AnsiEncodingConvertsTheText) {
  teste::TEvento r("Retorno", INI, TVozuLibCodificacao::codANSI);
  r.XMotivo = "Situação";
  EXPECT_EQ(r.GerarTexto(), "[Retorno]\r\nCStat=0\r\nXMotivo=Situa\xE7\xE3o\r\n");
  teste::TEvento utf8("Retorno", INI, TVozuLibCodificacao::codUTF8);
  utf8.XMotivo = "Situação";
  EXPECT_EQ(utf8.GerarTexto(), "[Retorno]\r\nCStat=0\r\nXMotivo=Situação\r\n");
}

TEST(TLibConsultaCPFConsulta, WritesItsFieldsSortedUnderConsulta) {
  TLibConsultaCPFConsulta c(INI, TVozuLibCodificacao::codUTF8);
  c.Nome = "FULANO DE TAL";
  c.Situacao = "REGULAR";
  c.Emissao = "05/03/2024 14:07:09";
  c.CodCtrlControle = "ABCD.1234.EF56.7890";
  c.DigitoVerificador = "00";
  c.DataInscricao = "01/01/1990";
  EXPECT_EQ(c.GerarTexto(),
            "[Consulta]\r\nCodCtrlControle=ABCD.1234.EF56.7890\r\nDataInscricao=01/01/1990\r\n"
            "DigitoVerificador=00\r\nEmissao=05/03/2024 14:07:09\r\nNome=FULANO DE TAL\r\nSituacao=REGULAR\r\n");
  TLibConsultaCPFConsulta x(XML, TVozuLibCodificacao::codUTF8);
  x.Nome = "FULANO";
  EXPECT_EQ(x.GerarTexto(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Consulta><CodCtrlControle/><DataInscricao/>"
            "<DigitoVerificador/><Emissao/><Nome>FULANO</Nome><Situacao/></Consulta>\n");
}

TEST(TVozuLibRespostaEnvio, WritesTheFileRecordsItOwns) {
  TVozuLibRespostaEnvio envio("Envio", XML, TVozuLibCodificacao::codUTF8);
  for (const char* nome : {"a.xml", "b.pdf"}) {
    auto arquivo = std::make_unique<TVozuLibArquivosResposta>("Arquivo", XML, TVozuLibCodificacao::codUTF8);
    arquivo->NomeArquivo = nome;
    arquivo->CaminhoCompleto = std::string("/tmp/") + nome;
    envio.InformacoesArquivo.Add(std::move(arquivo));
  }
  EXPECT_TRUE(envio.InformacoesArquivo.OwnsObjects());
  EXPECT_EQ(envio.GerarTexto(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Envio><Itens>"
            "<Arquivo><CaminhoCompleto>/tmp/a.xml</CaminhoCompleto><NomeArquivo>a.xml</NomeArquivo></Arquivo>"
            "<Arquivo><CaminhoCompleto>/tmp/b.pdf</CaminhoCompleto><NomeArquivo>b.pdf</NomeArquivo></Arquivo>"
            "</Itens></Envio>\n");
}

}  // namespace
}  // namespace vero::monitor
