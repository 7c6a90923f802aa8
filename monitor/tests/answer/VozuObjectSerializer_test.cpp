#include "monitor/answer/VozuObjectSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "RegistrosTeste.h"
#include "TesteAuxiliar.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::monitor {
namespace {

using teste::MensagemDe;

using teste::TEndereco;
using teste::TEvento;
using teste::TRetorno;
using teste::TTipos;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto XML = TVozuLibRespostaTipo::resXML;
constexpr auto JSON = TVozuLibRespostaTipo::resJSON;

const char* const cDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The text as the three formats, through a serializer of each.
struct TTextos {
  std::string ini, xml, json;
};

TTextos Serializar(const TVozuLibRespostaBase& r) {
  return {TVozuRttiSerializer(INI, TVozuLibCodificacao::codUTF8).Serializar(r),
          TVozuRttiSerializer(XML, TVozuLibCodificacao::codUTF8).Serializar(r),
          TVozuRttiSerializer(JSON, TVozuLibCodificacao::codUTF8).Serializar(r)};
}

void ExpectXmlBemFormado(const std::string& xml) {
  teste::TArquivoTemporario arquivo(xml, "resposta.xml");
  int status = 0;
  const std::string saida = teste::Executar("xmllint --noout '" + arquivo.Caminho() + "' 2>&1", status);
  EXPECT_EQ(status, 0) << saida << "\n" << xml;
}

// The JSON as python reads it, written back compactly.
std::string JsonSegundoPython(const std::string& json) {
  teste::TArquivoTemporario arquivo(json, "resposta.json");
  int status = 0;
  const std::string saida = teste::Executar(
      "python3 -c 'import json,sys; sys.stdout.write(json.dumps(json.load(open(sys.argv[1], encoding=\"utf-8\")), "
      "ensure_ascii=False, separators=(\",\", \":\")))' '" +
          arquivo.Caminho() + "' 2>&1",
      status);
  EXPECT_EQ(status, 0) << saida << "\n" << json;
  return saida;
}

// ---- the example of a web-service answer ----

TEST(TVozuRttiSerializer, StatusAnswerInTheThreeFormats) {
  TEvento r("Retorno");
  r.CStat = 107;
  r.XMotivo = "Servico em Operacao";
  const TTextos t = Serializar(r);
  EXPECT_EQ(t.ini, "[Retorno]\r\nCStat=107\r\nXMotivo=Servico em Operacao\r\n");
  EXPECT_EQ(t.xml, std::string(cDeclaracao) +
                       "<Retorno><CStat>107</CStat><XMotivo>Servico em Operacao</XMotivo></Retorno>\n");
  EXPECT_EQ(t.json, "{ \"Retorno\" : { \"CStat\" : 107, \"XMotivo\" : \"Servico em Operacao\" } }");
  EXPECT_EQ(JsonSegundoPython(t.json), "{\"Retorno\":{\"CStat\":107,\"XMotivo\":\"Servico em Operacao\"}}");
}

// ---- every kind of property ----


TEST(TVozuRttiSerializer, EveryKindAsINI) {
  TTipos t(INI);
  teste::PreencherTipos(t);
  EXPECT_EQ(Serializar(t).ini,
            "[Tipos]\r\n"
            "Aliquota=0,25\r\n"
            "Ativo=1\r\n"
            "Data=05/03/2024\r\n"
            "DataHora=05/03/2024 14:07:09\r\n"
            "Grande=9000000000\r\n"
            "Hora=14:07:09\r\n"
            "Inteiro=-7\r\n"
            "Opcoes=[opImprimir,opSalvar]\r\n"
            "Resumo= Linha 1Linha 2 <&> \"q\" ção /-7\r\n"
            "SemSinal=4000000000\r\n"
            "Status=2\r\n"
            "Texto= Linha 1Linha 2 <&> \"q\" ção \r\n"
            "Valor=12,34\r\n");
}

TEST(TVozuRttiSerializer, EveryKindAsXML) {
  TTipos t(XML);
  teste::PreencherTipos(t);
  const std::string xml = Serializar(t).xml;
  EXPECT_EQ(xml, std::string(cDeclaracao) +
                     "<Tipos><Aliquota>0,25</Aliquota><Ativo>-1</Ativo><Data>2024-03-05T00:00:00.000Z</Data>"
                     "<DataHora>2024-03-05T14:07:09.000Z</DataHora><Grande>9000000000</Grande>"
                     "<Hora>14:07:09</Hora><Inteiro>-7</Inteiro><Opcoes>[opImprimir,opSalvar]</Opcoes>"
                     "<Resumo>Linha 1&#13;\nLinha 2 &lt;&amp;&gt; \"q\" ção /-7</Resumo>"
                     "<SemSinal>4000000000</SemSinal><Status>2</Status>"
                     "<Texto>Linha 1&#13;\nLinha 2 &lt;&amp;&gt; \"q\" ção</Texto><Valor>12,34</Valor></Tipos>\n");
  ExpectXmlBemFormado(xml);
  // The reader gets the trimmed text back, escapes undone.
  teste::TArquivoTemporario arquivo(xml, "tipos.xml");
  int status = 0;
  // xmllint ends what it prints with a line break of its own.
  EXPECT_EQ(teste::Executar("xmllint --xpath 'string(/Tipos/Texto)' '" + arquivo.Caminho() + "'", status),
            "Linha 1\r\nLinha 2 <&> \"q\" ção\n");
  EXPECT_EQ(status, 0);
}

TEST(TVozuRttiSerializer, EveryKindAsJSON) {
  TTipos t(JSON);
  teste::PreencherTipos(t);
  const std::string json = Serializar(t).json;
  EXPECT_EQ(json,
            "{ \"Tipos\" : { \"Aliquota\" : 0.25, \"Ativo\" : true, \"Data\" : \"2024-03-05T00:00:00.000Z\", "
            "\"DataHora\" : \"2024-03-05T14:07:09.000Z\", \"Grande\" : 9000000000, \"Hora\" : \"14:07:09\", "
            "\"Inteiro\" : -7, \"Opcoes\" : \"[opImprimir,opSalvar]\", "
            "\"Resumo\" : \"Linha 1\\r\\nLinha 2 <&> \\\"q\\\" ção /-7\", \"SemSinal\" : 4000000000, "
            "\"Status\" : 2, \"Texto\" : \"Linha 1\\r\\nLinha 2 <&> \\\"q\\\" ção\", \"Valor\" : 12.34 } }");
  EXPECT_EQ(JsonSegundoPython(json),
            "{\"Tipos\":{\"Aliquota\":0.25,\"Ativo\":true,\"Data\":\"2024-03-05T00:00:00.000Z\","
            "\"DataHora\":\"2024-03-05T14:07:09.000Z\",\"Grande\":9000000000,\"Hora\":\"14:07:09\","
            "\"Inteiro\":-7,\"Opcoes\":\"[opImprimir,opSalvar]\","
            "\"Resumo\":\"Linha 1\\r\\nLinha 2 <&> \\\"q\\\" ção /-7\",\"SemSinal\":4000000000,"
            "\"Status\":2,\"Texto\":\"Linha 1\\r\\nLinha 2 <&> \\\"q\\\" ção\",\"Valor\":12.34}}");
}

TEST(TVozuRttiSerializer, EmptyValuesInTheThreeFormats) {
  TTipos t(INI);
  const TTextos s = Serializar(t);
  EXPECT_EQ(s.ini,
            "[Tipos]\r\nAliquota=0\r\nAtivo=0\r\nData=\r\nDataHora=\r\nGrande=0\r\nHora=\r\nInteiro=0\r\n"
            "Opcoes=[]\r\nResumo=/0\r\nSemSinal=0\r\nStatus=0\r\nTexto=\r\nValor=0\r\n");
  EXPECT_EQ(s.xml, std::string(cDeclaracao) +
                       "<Tipos><Aliquota>0</Aliquota><Ativo>0</Ativo><Data/><DataHora/><Grande>0</Grande><Hora/>"
                       "<Inteiro>0</Inteiro><Opcoes>[]</Opcoes><Resumo>/0</Resumo><SemSinal>0</SemSinal>"
                       "<Status>0</Status><Texto/><Valor>0</Valor></Tipos>\n");
  EXPECT_EQ(s.json,
            "{ \"Tipos\" : { \"Aliquota\" : 0, \"Ativo\" : false, \"Data\" : \"\", \"DataHora\" : \"\", "
            "\"Grande\" : 0, \"Hora\" : \"\", \"Inteiro\" : 0, \"Opcoes\" : \"[]\", \"Resumo\" : \"/0\", "
            "\"SemSinal\" : 0, \"Status\" : 0, \"Texto\" : \"\", \"Valor\" : 0 } }");
  ExpectXmlBemFormado(s.xml);
  JsonSegundoPython(s.json);
}

// One value in each format: the INI line, the XML element, the JSON member.
struct TCasoValor {
  const char* nome;
  std::function<void(TTipos&)> preencher;
  const char* ini;
  const char* xml;
  const char* json;
};

const TCasoValor cCasosValor[] = {
    {"FalseBoolean", [](TTipos& t) { t.Ativo = false; }, "\r\nAtivo=0\r\n", "<Ativo>0</Ativo>",
     "\"Ativo\" : false,"},
    {"NegativeDate", [](TTipos& t) { t.Data = -2; }, "\r\nData=\r\n", "<Data/>", "\"Data\" : \"\","},
    {"NegativeTime", [](TTipos& t) { t.Hora = -0.5; }, "\r\nHora=\r\n", "<Hora/>", "\"Hora\" : \"\","},
    {"DateTimeAtMidnight", [](TTipos& t) { t.DataHora = EncodeDate(2023, 12, 31); },
     "\r\nDataHora=31/12/2023\r\n", "<DataHora>2023-12-31T00:00:00.000Z</DataHora>",
     "\"DataHora\" : \"2023-12-31T00:00:00.000Z\","},
    {"Milliseconds", [](TTipos& t) { t.DataHora = EncodeDateTime(2024, 1, 2, 3, 4, 5, 678); },
     "\r\nDataHora=02/01/2024 03:04:05\r\n", "<DataHora>2024-01-02T03:04:05.678Z</DataHora>",
     "\"DataHora\" : \"2024-01-02T03:04:05.678Z\","},
    {"DateKeepsOnlyTheDate", [](TTipos& t) { t.Data = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0); },
     "\r\nData=05/03/2024\r\n", "<Data>2024-03-05T14:07:09.000Z</Data>", "\"Data\" : \"2024-03-05T14:07:09.000Z\","},
    {"TenthFloat", [](TTipos& t) { t.Aliquota = 0.1; }, "\r\nAliquota=0,1\r\n", "<Aliquota>0,1</Aliquota>",
     "\"Aliquota\" : 0.1,"},
    {"FifteenDigits", [](TTipos& t) { t.Aliquota = 2.0 / 3.0; }, "\r\nAliquota=0,666666666666667\r\n",
     "<Aliquota>0,666666666666667</Aliquota>", "\"Aliquota\" : 0.666666666666667,"},
    {"NegativeFloat", [](TTipos& t) { t.Aliquota = -1.5; }, "\r\nAliquota=-1,5\r\n", "<Aliquota>-1,5</Aliquota>",
     "\"Aliquota\" : -1.5,"},
    {"NotANumber", [](TTipos& t) { t.Aliquota = std::numeric_limits<double>::quiet_NaN(); }, nullptr, nullptr,
     "\"Aliquota\" : null,"},
    {"NegativeCurrency", [](TTipos& t) { t.Valor = vero::rtl::Currency::FromDouble(-0.0001); },
     "\r\nValor=-0,0001\r\n", "<Valor>-0,0001</Valor>", "\"Valor\" : -0.0001 }"},
    {"BlankTextIsNotTrimmedInINI", [](TTipos& t) { t.Texto = "   "; }, "\r\nTexto=   \r\n", "<Texto/>",
     "\"Texto\" : \"\","},
    {"LoneLineBreaks", [](TTipos& t) { t.Texto = "a\rb\nc\r\n"; }, "\r\nTexto=abc\r\n", "<Texto>a&#13;b\nc</Texto>",
     "\"Texto\" : \"a\\rb\\nc\","},
    {"ControlCharactersInJSON", [](TTipos& t) { t.Texto = "a\tb\x01\\"; }, "\r\nTexto=a\tb\x01\\\r\n", nullptr,
     "\"Texto\" : \"a\\tb\\u0001\\\\\","},
    {"FirstEnumerationValue", [](TTipos& t) { t.Status = teste::TStatus::stNenhum; }, "\r\nStatus=0\r\n",
     "<Status>0</Status>", "\"Status\" : 0,"},
    {"WholeSet", [](TTipos& t) { t.Opcoes = 0b111; }, "\r\nOpcoes=[opImprimir,opEnviar,opSalvar]\r\n",
     "<Opcoes>[opImprimir,opEnviar,opSalvar]</Opcoes>", "\"Opcoes\" : \"[opImprimir,opEnviar,opSalvar]\","},
    {"MinimumInt64", [](TTipos& t) { t.Grande = std::numeric_limits<int64_t>::min(); },
     "\r\nGrande=-9223372036854775808\r\n", "<Grande>-9223372036854775808</Grande>",
     "\"Grande\" : -9223372036854775808,"},
};

class TVozuRttiSerializerValor : public ::testing::TestWithParam<TCasoValor> {};

TEST_P(TVozuRttiSerializerValor, WrittenAsEachFormatSays) {
  const TCasoValor& caso = GetParam();
  TTipos t(INI);
  caso.preencher(t);
  const TTextos s = Serializar(t);
  if (caso.ini) {
    EXPECT_NE(s.ini.find(caso.ini), std::string::npos) << s.ini;
  }
  if (caso.xml) {
    EXPECT_NE(s.xml.find(caso.xml), std::string::npos) << s.xml;
    ExpectXmlBemFormado(s.xml);
  }
  EXPECT_NE(s.json.find(caso.json), std::string::npos) << s.json;
}

INSTANTIATE_TEST_SUITE_P(Tabela, TVozuRttiSerializerValor, ::testing::ValuesIn(cCasosValor),
                         [](const ::testing::TestParamInfo<TCasoValor>& info) { return info.param.nome; });

// ---- nesting ----

// Two items with sub-items, another object, a record, a list of records
// and plain objects, an array, an object property holding nothing.
void PreencherRetorno(TRetorno& r) {
  r.CStat = 100;
  r.XMotivo = "Lote processado";
  teste::TItem& primeiro = r.Itens.Add();
  primeiro.Descricao = "Primeiro";
  primeiro.SubItens.Add().Codigo = 11;
  teste::TItem& segundo = r.Itens.Add();
  segundo.Descricao = "Segundo";
  segundo.SubItens.Add().Codigo = 21;
  segundo.SubItens.Add().Codigo = 22;

  r.Endereco = std::make_unique<TEndereco>();
  r.Endereco->Cidade = "Tatuí";
  r.Endereco->CNPJ = "123";

  r.Protocolo = std::make_unique<TEvento>("Protocolo Evento");
  r.Protocolo->CStat = 200;
  r.Protocolo->XMotivo = "Autorizado";

  auto evento1 = std::make_unique<TEvento>("Evento");
  evento1->CStat = 135;
  r.Eventos.Add(std::move(evento1));
  auto endereco = std::make_unique<TEndereco>();
  endereco->Cidade = "X";
  r.Eventos.Add(std::move(endereco));
  auto evento2 = std::make_unique<TEvento>("Evento");
  evento2->CStat = 136;
  evento2->XMotivo = "b";
  r.Eventos.Add(std::move(evento2));
  r.Eventos.Add(std::make_unique<TRttiObject>());
  r.Eventos.Add(nullptr);

  auto anexo = std::make_unique<TEndereco>();
  anexo->Cidade = "A";
  r.Anexos.push_back(std::move(anexo));
  r.Anexos.push_back(nullptr);
  auto anexoRegistro = std::make_unique<TEvento>("Anexo");
  anexoRegistro->CStat = 1;
  r.Anexos.push_back(std::move(anexoRegistro));
}

TEST(TVozuRttiSerializer, NestingAsINI) {
  TRetorno r(INI);
  PreencherRetorno(r);
  EXPECT_EQ(Serializar(r).ini,
            "[Retorno]\r\nCStat=100\r\nXMotivo=Lote processado\r\n\r\n"
            "[Anexos0]\r\nCNPJ=\r\nCidade=A\r\n\r\n"
            "[Anexo]\r\nCStat=1\r\nXMotivo=\r\n\r\n"
            "[Endereco]\r\nCNPJ=123\r\nCidade=Tatuí\r\n\r\n"
            // Both records of section Evento: the later values replace the earlier ones.
            "[Evento]\r\nCStat=136\r\nXMotivo=b\r\n\r\n"
            "[Eventos002]\r\nCNPJ=\r\nCidade=X\r\n\r\n"
            "[Itens001]\r\nDescricao=Primeiro\r\n\r\n"
            "[SubItens001001]\r\nCodigo=11\r\n\r\n"
            "[Itens002]\r\nDescricao=Segundo\r\n\r\n"
            "[SubItens002001]\r\nCodigo=21\r\n\r\n"
            "[SubItens002002]\r\nCodigo=22\r\n\r\n"
            "[Protocolo Evento]\r\nCStat=200\r\nXMotivo=Autorizado\r\n");
}

TEST(TVozuRttiSerializer, NestingAsXML) {
  TRetorno r(XML);
  PreencherRetorno(r);
  const std::string xml = Serializar(r).xml;
  EXPECT_EQ(xml, std::string(cDeclaracao) +
                     "<Retorno><CStat>100</CStat>"
                     "<Endereco><CNPJ>123</CNPJ><Cidade>Tatuí</Cidade></Endereco>"
                     "<Itens><Evento><CStat>135</CStat><XMotivo/></Evento>"
                     "<Eventos><CNPJ/><Cidade>X</Cidade></Eventos>"
                     "<Evento><CStat>136</CStat><XMotivo>b</XMotivo></Evento><Eventos/></Itens>"
                     "<Itens><Itens><Descricao>Primeiro</Descricao><Itens><SubItens><Codigo>11</Codigo></SubItens>"
                     "</Itens></Itens><Itens><Descricao>Segundo</Descricao><Itens><SubItens><Codigo>21</Codigo>"
                     "</SubItens><SubItens><Codigo>22</Codigo></SubItens></Itens></Itens></Itens>"
                     "<Protocolo_Evento><CStat>200</CStat><XMotivo>Autorizado</XMotivo></Protocolo_Evento>"
                     "<XMotivo>Lote processado</XMotivo></Retorno>\n");
  ExpectXmlBemFormado(xml);
}

TEST(TVozuRttiSerializer, NestingAsJSON) {
  TRetorno r(JSON);
  PreencherRetorno(r);
  const std::string json = Serializar(r).json;
  EXPECT_EQ(json,
            "{ \"Retorno\" : { \"CStat\" : 100, \"Endereco\" : { \"CNPJ\" : \"123\", \"Cidade\" : \"Tatuí\" }, "
            "\"Evento\" : { \"CStat\" : 135, \"XMotivo\" : \"\" }, "
            "\"Eventos002\" : { \"CNPJ\" : \"\", \"Cidade\" : \"X\" }, "
            "\"Evento\" : { \"CStat\" : 136, \"XMotivo\" : \"b\" }, \"Eventos004\" : {}, "
            "\"Itens001\" : { \"Descricao\" : \"Primeiro\", \"SubItens001\" : { \"Codigo\" : 11 } }, "
            "\"Itens002\" : { \"Descricao\" : \"Segundo\", \"SubItens001\" : { \"Codigo\" : 21 }, "
            "\"SubItens002\" : { \"Codigo\" : 22 } }, "
            "\"Protocolo Evento\" : { \"CStat\" : 200, \"XMotivo\" : \"Autorizado\" }, "
            "\"XMotivo\" : \"Lote processado\" } }");
  // Python keeps the last of the two Evento members.
  EXPECT_EQ(JsonSegundoPython(json),
            "{\"Retorno\":{\"CStat\":100,\"Endereco\":{\"CNPJ\":\"123\",\"Cidade\":\"Tatuí\"},"
            "\"Evento\":{\"CStat\":136,\"XMotivo\":\"b\"},\"Eventos002\":{\"CNPJ\":\"\",\"Cidade\":\"X\"},"
            "\"Eventos004\":{},\"Itens001\":{\"Descricao\":\"Primeiro\",\"SubItens001\":{\"Codigo\":11}},"
            "\"Itens002\":{\"Descricao\":\"Segundo\",\"SubItens001\":{\"Codigo\":21},\"SubItens002\":{\"Codigo\":22}},"
            "\"Protocolo Evento\":{\"CStat\":200,\"XMotivo\":\"Autorizado\"},\"XMotivo\":\"Lote processado\"}}");
}

TEST(TVozuRttiSerializer, CollectionOfThreeItems) {
  TRetorno r(INI);
  r.CStat = 1;
  for (const char* d : {"a", "b", "c"}) r.Itens.Add().Descricao = d;
  const TTextos s = Serializar(r);
  EXPECT_EQ(s.ini,
            "[Retorno]\r\nCStat=1\r\nXMotivo=\r\n\r\n[Itens001]\r\nDescricao=a\r\n\r\n"
            "[Itens002]\r\nDescricao=b\r\n\r\n[Itens003]\r\nDescricao=c\r\n");
  EXPECT_NE(s.xml.find("<Itens><Itens><Descricao>a</Descricao><Itens/></Itens><Itens><Descricao>b</Descricao>"
                       "<Itens/></Itens><Itens><Descricao>c</Descricao><Itens/></Itens></Itens>"),
            std::string::npos)
      << s.xml;
}

TEST(TVozuRttiSerializer, RecordSectionComesFirstEvenWhenItsFirstPropertyIsAnObject) {
  TVozuLibRespostaEnvio envio("Envio", INI, TVozuLibCodificacao::codUTF8);
  auto arquivo = std::make_unique<TVozuLibArquivosResposta>("Arquivo", INI, TVozuLibCodificacao::codUTF8);
  arquivo->NomeArquivo = "nota.xml";
  envio.InformacoesArquivo.Add(std::move(arquivo));
  // Envio itself has no keys: its section is dropped.
  EXPECT_EQ(Serializar(envio).ini, "[Arquivo]\r\nCaminhoCompleto=\r\nNomeArquivo=nota.xml\r\n");
  EXPECT_EQ(Serializar(envio).json,
            "{ \"Envio\" : { \"Arquivo\" : { \"CaminhoCompleto\" : \"\", \"NomeArquivo\" : \"nota.xml\" } } }");
}

TEST(TVozuRttiSerializer, ObjectHoldingNothingProducesNothing) {
  TRetorno r(INI);
  const TTextos s = Serializar(r);
  EXPECT_EQ(s.ini, "[Retorno]\r\nCStat=0\r\nXMotivo=\r\n");
  EXPECT_EQ(s.xml, std::string(cDeclaracao) + "<Retorno><CStat>0</CStat><Itens/><Itens/><XMotivo/></Retorno>\n");
  EXPECT_EQ(s.json, "{ \"Retorno\" : { \"CStat\" : 0, \"XMotivo\" : \"\" } }");
}

TEST(TVozuRttiSerializer, RecordWithoutPropertiesIsAnEmptyObject) {
  TVozuLibRespostaBase vazio("Vazio", JSON, TVozuLibCodificacao::codUTF8);
  const TTextos s = Serializar(vazio);
  EXPECT_EQ(s.ini, "");
  EXPECT_EQ(s.xml, std::string(cDeclaracao) + "<Vazio/>\n");
  EXPECT_EQ(s.json, "{ \"Vazio\" : {} }");
}

// A list of 2,000 items, the same INI text as a plain build of it: records
// in the order they come, a record whose name differs only in case writing
// into the earlier section, records without keys dropped, plain objects
// numbered past 999.
TEST(TVozuRttiSerializer, LongListAsINI) {
  struct TSecao {
    std::string nome;
    std::vector<std::pair<std::string, std::string>> chaves;
  };
  std::vector<TSecao> esperadas{{"Retorno", {{"CStat", "1"}, {"XMotivo", "x"}}}};
  auto quatro = [](int n) {
    std::string s = std::to_string(n);
    return std::string(4 - s.size(), '0') + s;
  };
  auto tres = [](int n) {
    std::string s = std::to_string(n);
    return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
  };
  TRetorno r(INI);
  r.CStat = 1;
  r.XMotivo = "x";
  for (int k = 1; k <= 2000; ++k) {
    switch (k % 4) {
      case 1: {
        auto e = std::make_unique<TEvento>("Evento" + quatro(k));
        e->CStat = k;
        e->XMotivo = "m" + std::to_string(k);
        esperadas.push_back({"Evento" + quatro(k), {{"CStat", std::to_string(k)}, {"XMotivo", e->XMotivo}}});
        r.Eventos.Add(std::move(e));
        break;
      }
      case 2: {
        auto e = std::make_unique<TEndereco>();
        e->Cidade = "C" + std::to_string(k);
        esperadas.push_back({"Eventos" + tres(k), {{"CNPJ", ""}, {"Cidade", e->Cidade}}});
        r.Eventos.Add(std::move(e));
        break;
      }
      case 3: {
        auto envio = std::make_unique<TVozuLibRespostaEnvio>("Vazia" + quatro(k), INI, TVozuLibCodificacao::codUTF8);
        auto arquivo =
            std::make_unique<TVozuLibArquivosResposta>("Arquivo" + quatro(k), INI, TVozuLibCodificacao::codUTF8);
        arquivo->NomeArquivo = "n" + std::to_string(k);
        esperadas.push_back({"Arquivo" + quatro(k), {{"CaminhoCompleto", ""}, {"NomeArquivo", arquivo->NomeArquivo}}});
        envio->InformacoesArquivo.Add(std::move(arquivo));
        r.Eventos.Add(std::move(envio));
        break;
      }
      default: {
        // Into section Evento of k - 3, under its first spelling.
        auto e = std::make_unique<TEvento>("EVENTO" + quatro(k - 3));
        e->CStat = -k;
        TSecao& anterior = esperadas[esperadas.size() - 3];
        ASSERT_EQ(anterior.nome, "Evento" + quatro(k - 3));
        anterior.chaves = {{"CStat", std::to_string(-k)}, {"XMotivo", ""}};
        r.Eventos.Add(std::move(e));
        break;
      }
    }
  }
  std::string esperado;
  for (size_t i = 0; i < esperadas.size(); ++i) {
    if (i > 0) esperado += "\r\n";
    esperado += "[" + esperadas[i].nome + "]\r\n";
    for (const auto& [chave, valor] : esperadas[i].chaves) esperado += chave + "=" + valor + "\r\n";
  }
  const std::string ini = TVozuRttiSerializer(INI, TVozuLibCodificacao::codUTF8).Serializar(r);
  ASSERT_EQ(esperadas.size(), 1501u);
  EXPECT_EQ(ini, esperado);
}

// ---- failures ----

TEST(TVozuRttiSerializer, ArrayOfNumbersFailsInINIOnly) {
  teste::TComNumeros n(INI);
  n.Numeros = {1, 2};
  const std::string ini = MensagemDe([&] { TVozuRttiSerializer(INI, TVozuLibCodificacao::codUTF8).Serializar(n); });
  EXPECT_EQ(ini, "Invalid class typecast");
  const TTextos s = [&] {
    TTextos t;
    t.xml = TVozuRttiSerializer(XML, TVozuLibCodificacao::codUTF8).Serializar(n);
    t.json = TVozuRttiSerializer(JSON, TVozuLibCodificacao::codUTF8).Serializar(n);
    return t;
  }();
  EXPECT_EQ(s.xml, std::string(cDeclaracao) + "<Numeros/>\n");
  EXPECT_EQ(s.json, "{ \"Numeros\" : {} }");
}

TEST(TVozuRttiSerializer, NameThatIsNoXMLNameRaises) {
  TEvento raiz("Consulta CPF");
  EXPECT_EQ(MensagemDe([&] { Serializar(raiz); }), "Nome inválido para elemento XML: \"Consulta CPF\"");
  EXPECT_EQ(TVozuRttiSerializer(JSON, TVozuLibCodificacao::codUTF8).Serializar(raiz),
            "{ \"Consulta CPF\" : { \"CStat\" : 0, \"XMotivo\" : \"\" } }");

  TRetorno r(XML);
  r.Protocolo = std::make_unique<TEvento>("1Evento");
  EXPECT_EQ(MensagemDe([&] { TVozuRttiSerializer(XML, TVozuLibCodificacao::codUTF8).Serializar(r); }),
            "Nome inválido para elemento XML: \"1Evento\"");
}

// ---- the base serializer ----

TEST(TVozuObjectSerializer, BaseWritesNothingAndDispatchesByTipo) {
  TEvento r("Retorno");
  TVozuObjectSerializer base(XML, TVozuLibCodificacao::codANSI);
  EXPECT_EQ(base.Tipo(), XML);
  EXPECT_EQ(base.Codificacao(), TVozuLibCodificacao::codANSI);
  EXPECT_EQ(base.Serializar(r), "");
  EXPECT_EQ(base.SerializarINI(r), "");
  EXPECT_EQ(base.SerializarJSON(r), "");
  // Anything but XML and JSON is INI.
  TVozuRttiSerializer outro(static_cast<TVozuLibRespostaTipo>(7), TVozuLibCodificacao::codUTF8);
  EXPECT_EQ(outro.Serializar(r), "[Retorno]\r\nCStat=0\r\nXMotivo=\r\n");
}

}  // namespace
}  // namespace vero::monitor
