// The ISSBarueri layout: the RPS records checked column by column against
// the system's published record layout (written out here, not taken from
// the writer's rows), the withholding and tax-reform records, and the
// positional and XML returns read over small fixtures, bad input included.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/ISSBarueri/ISSBarueriCodigos.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// The city's provider: "|" as line-break marker, its own taxation codes.
class TProvedorBarueri : public TProvedorABRASF {
 public:
  explicit TProvedorBarueri(bool pmb004 = false) {
    Geral.QuebradeLinha = "|";
    if (pmb004) Geral.Params.SetParams("PMB004:");
  }
  TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& Ok, const std::string& s) override {
    return static_cast<TTipoTributacaoRPS>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, issbarueri::kCodigosTipoTributacaoRPS, issbarueri::kValoresTipoTributacaoRPS));
  }
};

std::vector<std::string> Linhas(TProvedorBarueri& prov, TNFSe& n) {
  auto w = CriarEscritorProprio(prov, "TNFSeW_ISSBarueri");
  EXPECT_NE(w, nullptr);
  if (w == nullptr) return {};
  w->NFSe = &n;
  EXPECT_TRUE(w->GerarXml());
  EXPECT_EQ(w->Document().Root(), nullptr);
  const std::string texto = w->ConteudoTexto.Text();
  std::vector<std::string> r;
  size_t p = 0;
  while (p < texto.size()) {
    const size_t f = texto.find("\r\n", p);
    EXPECT_NE(f, std::string::npos) << "linha sem CR LF";
    if (f == std::string::npos) break;
    r.push_back(texto.substr(p, f - p));
    p = f + 2;
  }
  return r;
}

// Positions as the layout counts them, 1-based.
std::string Em(const std::string& linha, int inicio, int tamanho) {
  if (static_cast<size_t>(inicio - 1) >= linha.size()) return "(fora)";
  return linha.substr(inicio - 1, tamanho);
}
std::string Brancos(int n) { return std::string(n, ' '); }

void NotaBase(TNFSe& n) {
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Numero = "321";
  n.DataEmissaoRps = vero::rtl::EncodeDateTime(2026, 1, 4, 14, 30, 15, 0);
  n.Servico.CodigoTributacaoMunicipio = "0101";
  n.Servico.LocalPrestacao = TLocalPrestacao::lpForaMunicipio;
  n.Servico.PrestadoEmViasPublicas = true;
  n.Servico.Endereco.Endereco = "Av. Central";
  n.Servico.Endereco.Numero = "50";
  n.Servico.Endereco.Complemento = "Bloco B";
  n.Servico.Endereco.Bairro = "Alphaville";
  n.Servico.Endereco.xMunicipio = "Barueri";
  n.Servico.Endereco.UF = "SP";
  n.Servico.Endereco.CEP = "06454000";
  n.Servico.Valores.ValorServicos = 1500.50;
  n.Servico.Valores.ValorIr = 10;
  n.Servico.Valores.ValorPis = 6.5;
  n.Servico.Valores.ValorCofins = 30;
  n.Servico.Valores.ValorCsll = 10;
  n.Servico.Valores.ValorInss = 99;
  n.Servico.Valores.ValorCpp = 7;
  n.Tomador.IdentificacaoTomador.CNPJCPF = "12345678000195";
  n.Tomador.RazaoSocial = "Cliente Exemplo Ltda";
  n.Tomador.Endereco.Endereco = "Rua das Flores";
  n.Tomador.Endereco.Numero = "100";
  n.Tomador.Endereco.Complemento = "Sala 2";
  n.Tomador.Endereco.Bairro = "Centro";
  n.Tomador.Endereco.xMunicipio = "Osasco";
  n.Tomador.Endereco.UF = "SP";
  n.Tomador.Endereco.CEP = "06001000";
  n.Tomador.Contato.Email = "cliente@exemplo.com.br";
  n.Servico.Discriminacao = "Linha um;Linha dois";
  // The model starts every federal tax as withheld.
  for (TnfseSimNao* f : {&n.Servico.Valores.RetidoIr, &n.Servico.Valores.RetidoPis, &n.Servico.Valores.RetidoCofins,
                         &n.Servico.Valores.RetidoCsll, &n.Servico.Valores.RetidoCpp})
    *f = TnfseSimNao::snNao;
}

TEST(ISSBarueriEscritor, RegistroRpsColunaAColuna) {
  TProvedorBarueri prov;
  TNFSe n;
  NotaBase(n);
  const auto linhas = Linhas(prov, n);
  ASSERT_EQ(linhas.size(), 1u);
  const std::string& l = linhas[0];
  EXPECT_EQ(l.size(), 1970u);
  const struct {
    int inicio, tamanho;
    std::string esperado;
  } casos[] = {
      {1, 6, "2RPS  "},
      {7, 4, "A1  "},
      {11, 5, Brancos(5)},
      {16, 3, "000"},
      {19, 7, "0000321"},
      {26, 8, "20260104"},
      {34, 6, "000000"},  // the time of day is dropped
      {40, 1, "E"},
      {41, 202, Brancos(202)},
      {243, 9, "0101     "},
      {252, 1, "2"},
      {253, 1, "1"},
      {254, 75, "Av. Central" + Brancos(64)},
      {329, 9, "50       "},
      {338, 30, "Bloco B" + Brancos(23)},
      {368, 40, "Alphaville" + Brancos(30)},
      {408, 40, "Barueri" + Brancos(33)},
      {448, 2, "SP"},
      {450, 8, "06454000"},
      {458, 6, "000001"},
      {464, 15, "000000000150050"},
      {479, 5, Brancos(5)},
      {484, 15, "000000000005650"},  // IR + PIS + COFINS + CSLL, no INSS or CPP
      {499, 1, "2"},
      {500, 3, "   "},
      {503, 1, "2"},
      {504, 1, "2"},
      {505, 14, "12345678000195"},
      {519, 60, "Cliente Exemplo Ltda" + Brancos(40)},
      {579, 75, "Rua das Flores" + Brancos(61)},
      {654, 9, "100      "},
      {663, 30, "Sala 2" + Brancos(24)},
      {693, 40, "Centro" + Brancos(34)},
      {733, 40, "Osasco" + Brancos(34)},
      {773, 2, "SP"},
      {775, 8, "06001000"},
      {783, 152, "cliente@exemplo.com.br" + Brancos(130)},
      {935, 36, Brancos(36)},
      {971, 1000, "Linha um|Linha dois" + Brancos(981)},
  };
  for (const auto& c : casos) EXPECT_EQ(Em(l, c.inicio, c.tamanho), c.esperado) << "posição " << c.inicio;
}

TEST(ISSBarueriEscritor, RpsCanceladoPreencheOsCamposDoCancelamento) {
  TProvedorBarueri prov;
  TNFSe n;
  NotaBase(n);
  n.StatusRps = TStatusRPS::srCancelado;
  n.CodigoCancelamento = "01";
  n.Numero = "4512";
  n.SeriePrestacao = "E";
  n.DataEmissao = vero::rtl::EncodeDate(2026, 1, 5);
  n.MotivoCancelamento = "Erro de digitação";
  const auto linhas = Linhas(prov, n);
  ASSERT_FALSE(linhas.empty());
  const std::string& l = linhas[0];
  EXPECT_EQ(Em(l, 40, 1), "C");
  EXPECT_EQ(Em(l, 41, 2), "01");
  EXPECT_EQ(Em(l, 43, 7), "4512   ");
  EXPECT_EQ(Em(l, 50, 5), "E    ");
  EXPECT_EQ(Em(l, 55, 8), "20260105");
  // Columns are characters: the two accented letters (two bytes each)
  // take one column each, and the record still has 1970 of them.
  EXPECT_EQ(Em(l, 63, 19), "Erro de digitação");
  EXPECT_EQ(Em(l, 82, 10), Brancos(10));
  EXPECT_EQ(l.size(), 1972u);
  EXPECT_EQ(Em(l, 243 + 2, 9), "0101     ");
}

TEST(ISSBarueriEscritor, QuantidadeCentavosEIndicadoresDoTomador) {
  struct {
    const char* caso;
    std::vector<double> quantidades;
    std::string cpfCnpj;
    double valor;
    std::string quantidade, ind499, ind504, cents;
  } casos[] = {
      {"sem itens, CNPJ", {}, "12345678000195", 10, "000001", "2", "2", "000000000001000"},
      {"um item de 5", {5}, "12345678909", 0.1, "000001", "2", "1", "000000000000010"},
      {"dois itens: o primeiro truncado", {5.9, 2}, "", 1234.567, "000005", "1", "1", "000000000123457"},
      {"CPF curto", {1, 1, 1}, "1234567890", 0, "000001", "1", "1", "000000000000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorBarueri prov;
    TNFSe n;
  NotaBase(n);
    for (double q : c.quantidades) n.Servico.ItemServico.New()->Quantidade = q;
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.cpfCnpj;
    n.Servico.Valores.ValorServicos = c.valor;
    const auto linhas = Linhas(prov, n);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas[0].size(), 1970u);
    EXPECT_EQ(Em(linhas[0], 458, 6), c.quantidade);
    EXPECT_EQ(Em(linhas[0], 464, 15), c.cents);
    EXPECT_EQ(Em(linhas[0], 499, 1), c.ind499);
    EXPECT_EQ(Em(linhas[0], 504, 1), c.ind504);
    EXPECT_EQ(Em(linhas[0], 505, 14), std::string(14 - c.cpfCnpj.size(), ' ') + c.cpfCnpj);
  }
}

TEST(ISSBarueriEscritor, RegistrosDeRetencaoPorMarcaEValor) {
  TProvedorBarueri prov;
  TNFSe n;
  NotaBase(n);
  TValores& v = n.Servico.Valores;
  v.RetidoIr = TnfseSimNao::snSim;
  v.RetidoPis = TnfseSimNao::snNao;  // amount set, flag off: no record
  v.RetidoCofins = TnfseSimNao::snSim;
  v.RetidoCsll = TnfseSimNao::snSim;
  v.ValorCsll = 0;  // flag on, nothing withheld: no record
  v.RetidoCpp = TnfseSimNao::snSim;
  v.ValorDespesas = 12.34;
  const auto linhas = Linhas(prov, n);
  const std::vector<std::string> esperadas = {"301000000000001000", "303000000000003000", "305000000000000700",
                                              "3VN000000000001234"};
  ASSERT_EQ(linhas.size(), 1 + esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(linhas[i + 1], esperadas[i]);
}

TEST(ISSBarueriEscritor, SemPMB004NaoHaRegistrosDeReforma) {
  TProvedorBarueri prov;
  TNFSe n;
  NotaBase(n);
  n.Servico.Valores.RetidoIr = TnfseSimNao::snSim;
  const auto linhas = Linhas(prov, n);
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[1].substr(0, 3), "301");
}

TEST(ISSBarueriEscritor, RegistrosDeReformaEDestinatario) {
  TProvedorBarueri prov(true);
  TNFSe n;
  NotaBase(n);
  n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
  n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  n.Servico.CodigoPais = 1;
  // An eight-character code is cut to its field, so nothing after it shifts.
  n.Servico.CodigoMunicipio = "35057081";
  n.Tomador.Endereco.CodigoMunicipio = "3534401";
  n.Tomador.IdentificacaoTomador.NIF = "NIF-99";
  n.Servico.ComExterior.vincPrest = TvincPrest::vpControlada;
  n.Servico.CodigoNBS = "123456";
  n.Servico.Evento.xNome = "Feira";
  n.Servico.Evento.dtIni = vero::rtl::EncodeDate(2026, 2, 1);
  n.IBSCBS.cIndOp = "10101";
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  n.IBSCBS.valores.trib.gIBSCBS.CST = VozuDFeConversao::TCSTIBSCBS::cst000;
  n.IBSCBS.indFinal = TindFinal::ifNao;
  n.IBSCBS.indDest = TindDest::idTomadorAdquirenteDestinatarioIguais;
  n.IBSCBS.valores.trib.gIBSCBS.cCredPres = VozuDFeConversao::TcCredPres::cp01;
  n.IBSCBS.tpEnteGov = VozuDFeConversao::TtpEnteGov::tcgUniao;
  n.IBSCBS.dest.CNPJCPF = "12345678909";
  n.IBSCBS.dest.RazaoSocial = "Destino";
  n.IBSCBS.dest.Endereco.endNac.CodigoMunicipio = 3505708;
  n.IBSCBS.dest.Endereco.UF = "SP";
  n.IBSCBS.dest.Endereco.endNac.CEP = "06454000";
  n.IBSCBS.dest.Endereco.endExt.CodigoPais = 1058;
  n.IBSCBS.dest.Endereco.endExt.cEndPost = "12345";
  n.IBSCBS.dest.Endereco.endExt.xCidade = "Lisboa";
  const auto linhas = Linhas(prov, n);
  ASSERT_EQ(linhas.size(), 3u);
  const std::string& r4 = linhas[1];
  EXPECT_EQ(r4.size(), 531u);
  const struct {
    int inicio, tamanho;
    std::string esperado;
  } casos4[] = {
      {1, 1, "4"}, {2, 1, "3"}, {3, 1, "2"}, {4, 3, "   "}, {7, 7, "3505708"}, {14, 7, "3534401"},
      {21, 40, "NIF-99" + Brancos(34)}, {61, 9, "000123456"}, {70, 11, Brancos(11)}, {81, 60, Brancos(60)},
      {141, 1, "1"}, {142, 30, Brancos(30)}, {172, 11, Brancos(11)}, {183, 60, Brancos(60)},
      {243, 255, Brancos(250) + "Feira"}, {498, 8, "20260201"}, {506, 8, Brancos(8)}, {514, 1, " "},
      {515, 6, "010101"}, {521, 6, "000001"}, {527, 3, "000"}, {530, 1, "0"}, {531, 1, "0"},
  };
  for (const auto& c : casos4) EXPECT_EQ(Em(r4, c.inicio, c.tamanho), c.esperado) << "registro 4, posição " << c.inicio;

  const std::string& r5 = linhas[2];
  EXPECT_EQ(r5.size(), 697u);
  const struct {
    int inicio, tamanho;
    std::string esperado;
  } casos5[] = {
      {1, 1, "5"}, {2, 2, "01"}, {4, 1, "1"}, {5, 1, " "}, {6, 208, Brancos(208)}, {214, 3, "000"},
      {217, 1, "0"}, {218, 1, "2"}, {219, 14, "00012345678909"}, {233, 60, Brancos(53) + "Destino"},
      {487, 7, "3505708"}, {494, 2, "SP"}, {496, 3, "076"}, {499, 8, "06454000"},
      {627, 11, Brancos(6) + "12345"}, {638, 60, Brancos(54) + "Lisboa"},
  };
  for (const auto& c : casos5) EXPECT_EQ(Em(r5, c.inicio, c.tamanho), c.esperado) << "registro 5, posição " << c.inicio;

  // Another recipient: the whole block blank.
  n.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais;
  const auto outras = Linhas(prov, n);
  ASSERT_EQ(outras.size(), 3u);
  EXPECT_EQ(outras[2].size(), 697u);
  EXPECT_EQ(Em(outras[2], 219, 479), Brancos(479));
  EXPECT_EQ(Em(outras[1], 531, 1), "1");
}

TEST(ISSBarueriEscritor, PaisEstrangeiroLevaOsEnderecosDoExterior) {
  TProvedorBarueri prov(true);
  TNFSe n;
  NotaBase(n);
  n.Servico.CodigoPais = 45;
  n.Tomador.Endereco.CEP = "1000-001";
  n.Tomador.Endereco.xMunicipio = "Lisboa";
  const auto linhas = Linhas(prov, n);
  ASSERT_EQ(linhas.size(), 3u);
  const std::string& r4 = linhas[1];
  EXPECT_EQ(Em(r4, 4, 3), "045");
  EXPECT_EQ(Em(r4, 7, 7), Brancos(7));  // no municipality code: blanks
  EXPECT_EQ(Em(r4, 70, 11), "   1000-001");
  EXPECT_EQ(Em(r4, 81, 60), Brancos(54) + "Lisboa");
  EXPECT_EQ(Em(r4, 141, 1), " ");  // no NIF: no link code
  EXPECT_EQ(Em(r4, 172, 11), "   06454000");
  EXPECT_EQ(Em(r4, 183, 60), Brancos(53) + "Barueri");
}

// ---- the returns ----

bool Ler(TProvedorBarueri& prov, TNFSe& n, const std::string& texto) {
  auto r = CriarLeitorProprio(prov, "TNFSeR_ISSBarueri");
  EXPECT_NE(r, nullptr);
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->SetArquivo(texto);
  return r->LerXml();
}

TEST(ISSBarueriLeitor, ArquivoPosicional) {
  TProvedorBarueri prov;
  TNFSe n;
  n.Competencia = 5;  // cleared before the read
  ASSERT_TRUE(Ler(prov, n, RegistroFixtura("issbarueri-retorno.txt")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Competencia, 0);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "1234567");
  EXPECT_EQ(n.Numero, "004512");
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2026, 1, 5, 14, 30, 15, 0));
  EXPECT_EQ(n.CodigoVerificacao, "ABCD1234EFGH5678IJKL9012");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "A1");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "0000000321");  // the note line after the header
  EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMunIsento);
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_TRUE(n.NfseCancelamento.Sucesso);
  EXPECT_EQ(n.NfseCancelamento.DataHora, vero::rtl::EncodeDate(2026, 1, 10));
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678000195");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente Exemplo Ltda");
  EXPECT_EQ(n.Tomador.Endereco.Endereco, "Rua das Flores");
  EXPECT_EQ(n.Tomador.Endereco.Numero, "100");
  EXPECT_EQ(n.Tomador.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(n.Tomador.Endereco.Bairro, "Centro");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Barueri");
  EXPECT_EQ(n.Tomador.Endereco.UF, "SP");
  EXPECT_EQ(n.Tomador.Endereco.CEP, "06401000");
  EXPECT_EQ(n.Tomador.Endereco.xPais, "Brasil");
  EXPECT_EQ(n.Tomador.Contato.Email, "cliente@exemplo.com.br");
  EXPECT_EQ(n.Servico.Discriminacao, "Primeira linha\r\nSegunda linha");

  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& i = *n.Servico.ItemServico[0];
  EXPECT_DOUBLE_EQ(i.Quantidade, 2);
  EXPECT_EQ(i.Descricao, "Consultoria\r\nmensal");
  EXPECT_EQ(i.CodServico, "0101");
  EXPECT_DOUBLE_EQ(i.ValorUnitario, 125.50);
  EXPECT_DOUBLE_EQ(i.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(i.ValorTotal, 251);
  EXPECT_DOUBLE_EQ(i.ValorIRRF, 15);
  EXPECT_DOUBLE_EQ(i.ValorCOFINS, 4.75);
  // The CPP code is no field of the item nor of the note.
  EXPECT_DOUBLE_EQ(i.ValorTotal, 251);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorCpp, 0);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIr, 15);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorCofins, 4.75);
  const TItemServicoCollectionItem& j = *n.Servico.ItemServico[1];
  EXPECT_DOUBLE_EQ(j.Quantidade, 1);  // blank quantity
  EXPECT_DOUBLE_EQ(j.ValorTotal, 10);
  // The last item line sets the note's own fields.
  EXPECT_EQ(n.Servico.Descricao, "Suporte");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "0202");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 2);
}

// The fixture's note line with columns replaced.
std::string NotaTrocada(int inicio, const std::string& texto) {
  std::string f = RegistroFixtura("issbarueri-retorno.txt");
  const size_t linha = f.find("\r\n2") + 2;
  f.replace(linha + inicio - 1, texto.size(), texto);
  return f;
}

TEST(ISSBarueriLeitor, CodigosDaLinhaDaNota) {
  const struct {
    const char* caso;
    int inicio;
    std::string texto;
    TnfseIssRetido retido;
    TStatusNFSe situacao;
    TTipoTributacaoRPS tributacao;
    bool cancelada;
  } casos[] = {
      {"N não é retido", 65, "1NC", TnfseIssRetido::stNormal, TStatusNFSe::snCancelado,
       TTipoTributacaoRPS::ttTribnoMun, true},
      {"X é normal", 65, "2SX", TnfseIssRetido::stRetencao, TStatusNFSe::snNormal, TTipoTributacaoRPS::ttTribforaMun,
       true},
      {"código desconhecido", 65, "9sc", TnfseIssRetido::stNormal, TStatusNFSe::snNormal,
       TTipoTributacaoRPS::ttTribnoMun, true},
      {"suspensa, sem data de cancelamento", 65, "4SC        ", TnfseIssRetido::stRetencao,
       TStatusNFSe::snCancelado, TTipoTributacaoRPS::ttTribnoMunSuspensa, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorBarueri prov;
    TNFSe n;
    ASSERT_TRUE(Ler(prov, n, NotaTrocada(c.inicio, c.texto)));
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.retido);
    EXPECT_EQ(n.SituacaoNfse, c.situacao);
    EXPECT_EQ(n.TipoTributacaoRPS, c.tributacao);
    EXPECT_EQ(n.NfseCancelamento.Sucesso, c.cancelada);
  }
}

TEST(ISSBarueriLeitor, HoraEmBrancoDaMeiaNoite) {
  TProvedorBarueri prov;
  TNFSe n;
  ASSERT_TRUE(Ler(prov, n, NotaTrocada(21, "      ")));
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDate(2026, 1, 5));
}

TEST(ISSBarueriLeitor, RetencaoAntesDeItemNaoMudaNada) {
  TProvedorBarueri prov;
  TNFSe n;
  const std::string texto = "401000000000001500\r\n3000001Item" + Brancos(56) + "01\r\n405000000000000100\r\n";
  ASSERT_TRUE(Ler(prov, n, texto));
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIr, 0);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico[0]->ValorIRRF, 0);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico[0]->ValorTotal, 0);  // "05" leaves the total alone
}

TEST(ISSBarueriLeitor, ConsultaEmXml) {
  TProvedorBarueri prov;
  TNFSe n;
  ASSERT_TRUE(Ler(prov, n, RegistroFixtura("issbarueri-consulta.xml")));
  EXPECT_EQ(n.Numero, "4512");
  EXPECT_EQ(n.SeriePrestacao, "E");
  EXPECT_EQ(n.CodigoVerificacao, "ABCD1234");
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2026, 1, 5, 14, 30, 15, 0));
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora Ltda");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "1234567");
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "Av. Central");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Barueri");
  EXPECT_EQ(n.Competencia, vero::rtl::EncodeDate(2026, 1, 1));
  EXPECT_EQ(n.DataEmissaoRps, vero::rtl::EncodeDate(2026, 1, 4));
  EXPECT_EQ(n.IdentificacaoRps.Numero, "321");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "A1");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "0101");
  EXPECT_EQ(n.Servico.Descricao, "Consultoria\r\nmensal");
  EXPECT_EQ(n.Servico.Discriminacao, "Linha um\r\nLinha dois");
  EXPECT_EQ(n.InformacoesComplementares, "Tributado em Barueri");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);  // "01" read as the integer 1
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1004);
  EXPECT_DOUBLE_EQ(v.ValorTotalTributos, 120);
  EXPECT_NEAR(v.RetencoesFederais, 6.53 + 30.12 + 15.06 + 10.04, 1e-9);
  EXPECT_EQ(n.FormaPagamento, 2);
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 1);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas[0]->Parcela, "F-77");
  EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas[0]->Valor, 1004);
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");  // Cpf when Cnpj is empty
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoMunicipal, "998877");
  EXPECT_EQ(n.Tomador.Contato.Email, "cliente@exemplo.com.br");
  EXPECT_EQ(n.Tomador.Endereco.Complemento, "Sala 2");
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 1004);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 942.25);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1004);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_TRUE(n.NfseCancelamento.Sucesso);
  EXPECT_EQ(n.NfseCancelamento.DataHora, vero::rtl::EncodeDateTime(2026, 1, 10, 9, 0, 0, 0));
  EXPECT_EQ(n.MotivoCancelamento, "Erro de digitacao");
}

TEST(ISSBarueriLeitor, CompNfeSemListaLeNfe) {
  const std::string xml =
      "<CompNfe><Nfe><InfNFe><NumeroNfe>77</NumeroNfe><DataEmissao>2026-03-02T10:00:00</DataEmissao>"
      "<DeclaracaoServicoPrestado><InfDeclaracaoServicoPrestado><Competencia>2026-03-01T00:00:00</Competencia>"
      "<Rps><DataEmissao>2026-03-01T00:00:00</DataEmissao></Rps>"
      "<ServicoPrestado><Discriminacao>a|b</Discriminacao><IssRetido>2</IssRetido></ServicoPrestado>"
      "</InfDeclaracaoServicoPrestado></DeclaracaoServicoPrestado>"
      "<CancelamentoNFe><DataCancelamento></DataCancelamento></CancelamentoNFe></InfNFe></Nfe></CompNfe>";
  TProvedorBarueri prov;
  TNFSe n;
  ASSERT_TRUE(Ler(prov, n, xml));
  EXPECT_EQ(n.Numero, "77");
  EXPECT_EQ(n.Competencia, vero::rtl::EncodeDate(2026, 3, 1));
  EXPECT_EQ(n.Servico.Discriminacao, "a\r\nb");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_FALSE(n.NfseCancelamento.Sucesso);
}

TEST(ISSBarueriLeitor, EntradaRuim) {
  const struct {
    const char* caso;
    std::string texto;
    const char* mensagem;  // null: the parser's or the conversion's own error
  } casos[] = {
      {"vazio", "", "Arquivo XML não carregado."},
      {"sem raiz", "<CompNfe>", nullptr},
      {"só a marca", "texto <CompNfe> solto", nullptr},
      {"sem data de emissão", "<CompNfe><Nfe><InfNFe><NumeroNfe>1</NumeroNfe></InfNFe></Nfe></CompNfe>", nullptr},
      {"data compacta ruim", "2     00451299999999", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorBarueri prov;
    TNFSe n;
    try {
      Ler(prov, n, c.texto);
      ADD_FAILURE() << "lido sem erro";
    } catch (const std::exception& e) {
      if (c.mensagem != nullptr) {
        EXPECT_STREQ(e.what(), c.mensagem);
      }
    }
  }
  // Lines of other kinds, short lines and every prefix of the fixtures:
  // a note or an exception, never a crash.
  for (const char* arq : {"issbarueri-retorno.txt", "issbarueri-consulta.xml"}) {
    const std::string texto = RegistroFixtura(arq);
    for (size_t k = 1; k <= texto.size(); k += 7) {
      TProvedorBarueri prov;
      TNFSe n;
      try {
        Ler(prov, n, texto.substr(0, k));
      } catch (const std::exception&) {
      }
    }
  }
  TProvedorBarueri prov;
  TNFSe n;
  EXPECT_TRUE(Ler(prov, n, "9 nada\r\n1\r\n2\r\n3\r\n4\r\n"));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
