// Notes and events that cannot be read, over TCP: a text the layout gives
// for the failure is answered as it stands; where it gives none, the answer
// names the record or the key and what it should have held. Fields the
// layout reads as 0 or as their default still make a note. Nothing reaches
// the authority.

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

class NFeEntradaInvalida : public NFeSefaz {
 protected:
  static std::string Nota(std::string_view versao, std::string_view registros) {
    return "NOTAFISCAL|1|\r\nA|" + std::string(versao) + "|NFe35240312345678000199550010000001231000001234|\r\n" +
           std::string(registros);
  }
  static std::string CriarTXT(const std::string& texto) { return "NFE.CriarNFeSEFAZ(\"" + texto + "\")"; }
  static std::string CriarINI(const std::string& texto) { return "NFE.CriarNFe(\"" + texto + "\")"; }
  static std::string Erro(const std::string& texto) { return "ERRO: " + texto + "\x03"; }

  // A valid note of the published sample with some record lines changed.
  static std::string AmostraCom(int nNF, std::initializer_list<std::pair<std::string, std::string>> trocas) {
    std::string texto = NotaTXT(nNF);
    for (const auto& [de, para] : trocas) {
      const size_t p = texto.find(de);
      if (p == std::string::npos) throw std::runtime_error("amostra sem " + de);
      texto.replace(p, de.size(), para);
    }
    return texto;
  }
};

TEST_F(NFeEntradaInvalida, EveryBadInputGetsItsWholeAnswer) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::pair<std::string, std::string> casos[] = {
      // TXT: records out of their place and a code that is no number.
      {CriarTXT("NOTAFISCAL|1|"), Erro("Erro ao ler o registro A: esperada na segunda linha a versão do leiaute")},
      {CriarTXT(Nota("4.00", "I|P1|\r\n")), Erro("Erro ao ler o registro I: esperado antes dele um registro H")},
      {CriarTXT(Nota("4.00", "H|1|\r\nN02|0|00|3|100.00|\r\nI25|1|\r\n")),
       Erro("Erro ao ler o registro I25: esperado antes dele um registro I18")},
      {CriarTXT(Nota("4.00", "X33|L1|\r\nX26|1|\r\n")),
       Erro("Erro ao ler o registro X33: esperado antes dele um registro X26")},
      {CriarTXT(Nota("4.00", "YA04|12345678000195|01|A1|\r\n")),
       Erro("Erro ao ler o registro YA04: esperado antes dele um registro YA01")},
      {CriarTXT(Nota("4.00", "X11|100.00|100.00|18.00|18.00|5111||\r\n")),
       Erro("Erro ao ler o campo cMunFG do registro X11: esperado um número. Conteúdo inválido = ")},
      {CriarTXT(Nota("4.00", "X11|100.00|100.00|18.00|18.00|5111|Guarulhos|\r\n")),
       Erro("Erro ao ler o campo cMunFG do registro X11: esperado um número. Conteúdo inválido = Guarulhos")},
      // TXT: the layout's own texts.
      {CriarTXT(Nota("4.00", "YA01|0|01|-5|\r\n")), Erro("Erro ao ler o campo vPag. Conteúdo inválido = -5")},
      {CriarTXT(Nota("4.00", "Y07|1|05/03/2024|1.00|\r\n")),
       Erro("Erro ao ler o campo dVenc. Conteúdo inválido = 05/03/2024")},
      {CriarTXT(Nota("4.01", "B|35|\r\n")), Erro("Arquivo inválido!")},
      // INI: a date names its key; numbers, strict integers and codes keep
      // the layout's texts.
      {CriarINI("[Identificacao]\r\nnatOp=VENDA\r\nEmissao=ontem\r\n"),
       Erro("Erro ao ler a chave Emissao da seção Identificacao: esperada uma data. Conteúdo inválido = ontem")},
      {CriarINI("[Produto001]\r\ncProd=A\r\n[ISSQN001]\r\nvBC=10\r\ncMunFG=\r\n"), Erro("\"\" is an invalid integer")},
      {CriarINI("[Produto001]\r\ncProd=A\r\n[DI001001]\r\nnDi=1\r\n[adi001001001]\r\nnAdicao=um\r\n"),
       Erro("\"um\" is an invalid integer")},
      {CriarINI("[Total]\r\nvNF=abc\r\n"), Erro("\"abc\" is an invalid float")},
      {CriarINI("[Identificacao]\r\nindPag=7\r\n"), Erro("Valor string inválido para TvknIndicadorPagamento: 7")},
      // Events: a date-time that is no date names its key.
      {"NFE.EnviarEvento(\"[EVENTO]\r\nidLote=1\r\n[EVENTO001]\r\nchNFe=35150271780456000160550010000000021800700082"
       "\r\ncOrgao=35\r\nCNPJ=71780456000160\r\ntpEvento=110110\r\nnSeqEvento=1\r\ndhEvento=amanha\r\n"
       "xCorrecao=Correcao do texto da nota\r\n\")",
       Erro("Erro ao ler a chave dhEvento da seção EVENTO001: esperada uma data. Conteúdo inválido = amanha")},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// Where the layout reads an empty number as 0 or as a default, the note is
// made: an empty volume count in TXT counts 0 volumes, a payment indicator
// outside its codes is the first one, an empty town of the identification
// in INI takes the issuer's.
TEST_F(NFeEntradaInvalida, EmptyNumbersTheLayoutAllowsStillMakeTheNote) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = Pedir(*c, CriarTXT(AmostraCom(7, {{"X26|1|caixa", "X26||caixa"}, {"YA01|0|", "YA01|7|"}})));
  std::smatch m;
  ASSERT_TRUE(std::regex_match(r, m, std::regex("OK: (" + Home() + "salvos/35\\d{42}-nfe\\.xml)\x03"))) << r;
  const std::string xml = LerArquivo(m[1]);
  EXPECT_NE(xml.find("<vol><qVol>0</qVol><esp>caixa</esp>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<detPag><indPag>0</indPag><tPag>15</tPag>"), std::string::npos) << xml;
  EXPECT_TRUE(EsquemaAceita(m[1])) << xml;

  const std::string ini = Pedir(*c, "NFE.GerarIniNFe(" + m[1].str() + ")");
  ASSERT_TRUE(ini.starts_with("OK: \r\n[")) << ini;
  std::string texto = ini.substr(6, ini.size() - 7);
  const size_t p = texto.find("\r\ncMunFG=3518800\r\n");
  ASSERT_NE(p, std::string::npos) << texto;
  texto.replace(p, 18, "\r\ncMunFG=\r\n");
  const std::string r2 = Pedir(*c, CriarINI(texto));
  ASSERT_TRUE(std::regex_match(r2, m, std::regex("OK: (" + Home() + "salvos/35\\d{42}-nfe\\.xml)\x03"))) << r2;
  const std::string xml2 = LerArquivo(m[1]);
  EXPECT_NE(xml2.find("<cMunFG>3518800</cMunFG>"), std::string::npos) << xml2;
  EXPECT_TRUE(EsquemaAceita(m[1])) << xml2;
  EXPECT_TRUE(servidor.Pedidos().empty());
}

}  // namespace
}  // namespace vero::monitor::caixapreta
