// Itaú (341): numbering and barcode against the published vectors and the
// rule itself, a title due after the factor restart, the nosso-número
// length around return reads, the occurrence and reason tables both ways
// for both layouts, the CNAB 400 and 240 remittance records field by field,
// remittances read back through returns built from them, and the index's
// remittances rewritten.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoItau.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/CodePage.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TI = TVozuBancoItau;

// Modulo 10 from the right with weights 2, 1, 2, ...; a product above 9
// counts as the sum of its digits; 10 minus the remainder, 10 being 0.
std::string DigitoPelaRegra(const std::string& base) { return std::string(1, Modulo10(base)); }

class Itau : public ::testing::Test {
 protected:
  Itau() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetAgencia("0057");
    c->SetConta("72192");
    c->ContaDigito = "0";
  }
  TI& Banco() { return *static_cast<TI*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  TVidoZizave boleto;
};

TEST_F(Itau, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 341);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "BANCO ITAU SA");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 8);
  EXPECT_NE(dynamic_cast<TI*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobItau).Classe, "TVozuBancoItau");
  EXPECT_EQ(Banco().ReservadoHeaderArquivo(), std::string(54, ' ') + "000" + std::string(12, ' '));
  EXPECT_EQ(Banco().FormataConvenio(20), std::string(20, ' '));
  EXPECT_EQ(Banco().FormataDigitoAgenciaConta(), "0");
  boleto.Cedente()->ContaDigito = "";
  EXPECT_EQ(Banco().FormataDigitoAgenciaConta(), "0");
}

TEST_F(Itau, VetoresPublicados) {
  int vistos = 0, listada = 0;
  for (const auto& v : VetoresDoBanco("341")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    boleto.Cedente()->SetAgencia(conta["Agencia"].get<std::string>());
    boleto.Cedente()->SetConta(conta["Conta"].get<std::string>());
    boleto.Cedente()->ContaDigito = conta["DigitoConta"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    const std::string id = v["id"];
    if (t->Carteira() == "112") {
      // Upstream computes 112's digit over branch, account and its digit
      // too; ours leaves them out as for every listed carteira, so only
      // that digit and the barcode's own digit differ.
      ++listada;
      const std::string digito = DigitoPelaRegra("112" + t->GetNossoNumero());
      std::string campo = v["campo_livre"];
      campo[11] = digito[0];
      EXPECT_EQ(Banco().ComporCampoLivre(t), campo) << id;
      EXPECT_NE(campo, v["campo_livre"].get<std::string>()) << id;
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      EXPECT_EQ(barras.substr(0, 4) + barras.substr(5, 14), v["barcode"].get<std::string>().substr(0, 4) +
                                                                v["barcode"].get<std::string>().substr(5, 14)) << id;
      EXPECT_EQ(barras.substr(19), campo) << id;
      EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << id;
      std::string impresso = e["nossoNumeroFormatado"];
      impresso.back() = digito[0];
      EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), impresso) << id;
      continue;
    }
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), e["nossoNumeroFormatado"]) << id;
  }
  EXPECT_EQ(vistos, 27);
  EXPECT_EQ(listada, 9);
}

TEST_F(Itau, DigitoDoNossoNumeroPelaRegra) {
  struct Caso {
    const char *carteira, *nosso, *digito, *impresso;
  };
  // Carteira 112 leaves branch and account out, 109 takes them in; a
  // numeric carteira is stored in three digits and still counts as listed.
  for (const Caso& c : {Caso{"109", "98712345", "8", "109/98712345-8"}, Caso{"112", "1", "1", "112/00000001-1"},
                        Caso{"0112", "1", "1", "112/00000001-1"}, Caso{"109", "1", "", "109/00000001-"}}) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    const std::string esperado =
        *c.digito ? c.digito
                  : DigitoPelaRegra("0057" "72192" "109" "00000001");
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), esperado) << c.carteira << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), std::string(c.impresso) + (*c.digito ? "" : esperado));
  }
  EXPECT_NE(boleto.Banco()->DigitoNossoNumero(Titulo("109", "1")), boleto.Banco()->DigitoNossoNumero(Titulo("112", "1")));
  for (int n = 1; n <= 300; ++n) {
    TVozuTitulo* a = Titulo("109", std::to_string(n * 7919));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(a), DigitoPelaRegra("0057721921090" + a->GetNossoNumero().substr(1)))
        << n;
    TVozuTitulo* b = Titulo("175", std::to_string(n * 104729));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(b), DigitoPelaRegra("0057" "72192" "175" + b->GetNossoNumero())) << n;
    TVozuTitulo* c = Titulo("126", std::to_string(n * 31));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(c), DigitoPelaRegra("126" + c->GetNossoNumero())) << n;
  }
}

TEST_F(Itau, CampoLivreECodigoDeBarrasApos2025) {
  TVozuTitulo* t = Titulo("109", "98712345");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1099871234580057721920000");
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "0057/72192-0");
  // 2025-03-01 is 7 days into the restarted factor.
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "3419");
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  EXPECT_EQ(barras.substr(19), "1099871234580057721920000");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
}

// Carteiras of fifteen positions: carteira, nosso número, seu número (7),
// the client code the bank gave (5), the digit of those four, "0".
TEST_F(Itau, CampoLivreDasCarteirasDeQuinzePosicoes) {
  struct Vetor {
    const char *carteira, *nosso, *seu, *cliente;
    int ano, mes, dia;
    double valor;
    const char *barras, *linha;
  };
  for (const Vetor& v : {
           Vetor{"196", "12345678", "1234567", "12345", 2026, 3, 20, 1234.56,
                 "34194139100001234561961234567812345671234520",
                 "34191.96120 34567.812341 56712.345208 4 13910000123456"},
           Vetor{"106", "1", "42", "777", 2025, 3, 1, 300, "34197100700000300001060000000100000420077760",
                 "34191.06004 00000.100008 04200.777607 7 10070000030000"},
           Vetor{"198", "98712345", " 7654321 ", "54321", 2025, 3, 1, 300,
                 "34198100700000300001989871234576543215432180",
                 "34191.98985 71234.576545 32154.321809 8 10070000030000"},
       }) {
    boleto.Cedente()->CodigoCedente = v.cliente;
    TVozuTitulo* t = Titulo(v.carteira, v.nosso);
    t->SeuNumero = v.seu;
    t->SetVencimento(EncodeDate(v.ano, v.mes, v.dia));
    t->SetValorDocumento(Currency::FromDouble(v.valor));
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v.barras) << v.carteira;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v.linha) << v.carteira;
  }

  // Every carteira of the form; branch and account are left out.
  boleto.Cedente()->CodigoCedente = "2468";
  for (const char* carteira : {"106", "107", "122", "142", "143", "195", "196", "198"}) {
    TVozuTitulo* t = Titulo(carteira, "555");
    t->SeuNumero = "321";
    const std::string campos = std::string(carteira) + "00000555" "0000321" "02468";
    EXPECT_EQ(Banco().ComporCampoLivre(t), campos + DigitoPelaRegra(campos) + "0") << carteira;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << carteira;
    boleto.Cedente()->SetAgencia("1234");
    EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), barras) << carteira;
    boleto.Cedente()->SetAgencia("0057");
  }
  // A carteira out of the list keeps branch and account.
  TVozuTitulo* t = Titulo("109", "555");
  t->SeuNumero = "321";
  EXPECT_EQ(Banco().ComporCampoLivre(t), "10900000555" + DigitoPelaRegra("0057" "72192" "109" "00000555") +
                                             "0057721920000");
  // A seu número or client code too long for its place makes no barcode;
  // one that is not a number neither.
  struct Recusa {
    const char *seu, *cliente, *mensagem;
  };
  for (const Recusa& r : {Recusa{"12345678", "2468", "Seu número \"12345678\" não cabe nas 7 posições do código de barras da carteira 196"},
                          Recusa{"321", "123456", "Código do cedente \"123456\" não cabe nas 5 posições do código de barras da carteira 196"},
                          Recusa{"NF-12", "2468", "Código de barras inválido: \""}}) {
    boleto.Cedente()->CodigoCedente = r.cliente;
    TVozuTitulo* recusado = Titulo("196", "555");
    recusado->SeuNumero = r.seu;
    try {
      boleto.Banco()->ComporCodigoBarras(recusado);
      ADD_FAILURE() << r.seu << " " << r.cliente;
    } catch (const EVidoZizave& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(r.mensagem).size()), r.mensagem);
    }
  }
}

TEST_F(Itau, CodigosDaRemessaEDoTitulo) {
  struct Especie {
    const char* especie;
    L layout;
    const char* codigo;
  };
  for (const Especie& c : {Especie{"dm", L::c240, "01"}, Especie{"dm", L::c400, "99"}, Especie{" DM ", L::c240, "99"},
                           Especie{" DM ", L::c400, "01"}, Especie{"CTR", L::c240, "06"}, Especie{"CTR", L::c400, "99"},
                           Especie{"CT", L::c400, "06"}, Especie{"CT", L::c240, "99"}, Especie{"BDP", L::c240, "18"},
                           Especie{"BDP", L::c400, "99"}, Especie{"PS", L::c400, "17"}}) {
    boleto.LayoutRemessa = c.layout;
    TVozuTitulo* t = Titulo("109", "1");
    t->EspecieDoc = c.especie;
    EXPECT_EQ(Banco().CodigoEspecieDoc(t), c.codigo) << c.especie;
  }
  struct Protesto {
    int diasProtesto;
    TVozuTipoDiasIntrucao tipo;
    int diasNegativacao;
    const char *instrucao, *codigo, *instrucaoDepois;
  };
  using D = TVozuTipoDiasIntrucao;
  for (const Protesto& c : {Protesto{5, D::diCorridos, 0, "", "81", "81"}, Protesto{5, D::diUteis, 0, "0", "82", "82"},
                            Protesto{0, D::diCorridos, 3, "00", "66", "66"}, Protesto{5, D::diCorridos, 0, "07", "81", "07"},
                            Protesto{0, D::diCorridos, 0, "", "", ""}, Protesto{-1, D::diCorridos, 0, "", "", ""}}) {
    TVozuTitulo* t = Titulo("109", "1");
    if (c.diasProtesto != 0) t->SetDataProtesto(t->Vencimento() + c.diasProtesto);
    t->SetTipoDiasProtesto(c.tipo);
    if (c.diasNegativacao != 0) t->SetDataNegativacao(t->Vencimento() + c.diasNegativacao);
    t->Instrucao1 = c.instrucao;
    EXPECT_EQ(Banco().CodigoProtestoBaixa(t), c.codigo) << c.diasProtesto << c.instrucao;
    EXPECT_EQ(t->Instrucao1, c.instrucaoDepois) << c.diasProtesto << c.instrucao;
  }
  TVozuTitulo* t = Titulo("109", "1");
  t->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  EXPECT_EQ(Banco().CodigoTipoSacado(t), "2");
  t->Sacado()->Pessoa = TVozuPessoa::pOutras;
  EXPECT_EQ(Banco().CodigoTipoSacado(t), "9");
  t->SetDataProtesto(t->Vencimento() + 4);
  t->SetDiasDeProtesto(4);
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnNaoProtestar;
  Banco().DefinirProtestoNegativacao(t);
  EXPECT_EQ(Banco().DataProtestoNegativacao, 0);
  EXPECT_EQ(Banco().DiasProtestoNegativacao, "0");
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  Banco().DefinirProtestoNegativacao(t);
  EXPECT_EQ(Banco().DataProtestoNegativacao, t->Vencimento() + 4);
  EXPECT_EQ(Banco().DiasProtestoNegativacao, "4");
}

const std::string kRetornoItau = kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-itau.ret";

// CPF (11) or CNPJ (14) check digits by modulo 11.
bool DocumentoValido(const std::string& numero) {
  if (numero.find_first_not_of("0123456789") != std::string::npos) return false;
  if (numero.find_first_not_of('0') == std::string::npos) return false;
  const bool cpf = numero.size() == 11;
  auto digito = [&](size_t n) {
    int soma = 0, peso = 2;
    for (size_t i = n; i-- > 0;) {
      soma += (numero[i] - '0') * peso;
      peso = cpf ? peso + 1 : (peso == 9 ? 2 : peso + 1);
    }
    const int r = soma % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  };
  const size_t n = numero.size();
  return (n == 11 || n == 14) && digito(n - 2) == numero[n - 2] && digito(n - 1) == numero[n - 1];
}

TEST_F(Itau, RetornosDoIndice) {
  int lidos = 0, recusados = 0;
  std::map<std::string, std::vector<std::string>> resumo;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "341" || l.remessaRetorno != "retorno") continue;
    ++lidos;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    b.LeCedenteRetorno = true;
    b.NomeArqRetorno = kCnab + "/" + l.path;
    const std::vector<std::string> arquivo = Linhas(LerArquivo(b.NomeArqRetorno));
    // The assignor's setter refuses a tax number with wrong check digits.
    const std::string inscricao = arquivo[1].substr(1, 2) == "01" ? arquivo[1].substr(6, 11) : arquivo[1].substr(3, 14);
    if (!DocumentoValido(inscricao)) {
      ++recusados;
      EXPECT_THROW(b.LerRetorno(), vero::rtl::Exception) << l.path;
      continue;
    }
    ASSERT_NO_THROW(b.LerRetorno()) << l.path;
    ASSERT_EQ(b.ListadeBoletos()->Count(), Detalhes(l)) << l.path;
    EXPECT_EQ(b.Cedente()->Agencia(), vero::rtl::Trim(arquivo[0].substr(26, 4))) << l.path;
    std::vector<std::string> detalhes;
    for (const std::string& linha : arquivo)
      if (!linha.empty() && linha[0] == '1') detalhes.push_back(linha);
    std::vector<std::string>& titulos = resumo[l.path];
    for (int i = 0; i < b.ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(i);
      const std::string& d = detalhes[static_cast<size_t>(i)];
      EXPECT_EQ(t->GetNossoNumero(), d.substr(85, 8)) << l.path << " " << i;
      EXPECT_EQ(t->Carteira(), d.substr(82, 3)) << l.path << " " << i;
      EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(d.substr(152, 13)) * 100) << l.path << " " << i;
      EXPECT_EQ(t->ValorRecebido.Raw(), std::stoll(d.substr(253, 13)) * 100) << l.path << " " << i;
      EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, b.Banco()->BancoClass()->TipoOcorrenciaDoCodigo(std::stoi(d.substr(108, 2))));
      const int dia = std::stoi(d.substr(110, 2)), mes = std::stoi(d.substr(112, 2)), ano = std::stoi(d.substr(114, 2));
      EXPECT_EQ(t->DataOcorrencia, EncodeDate(2000 + ano, mes, dia)) << l.path << " " << i;
      EXPECT_EQ(t->CodigoLiquidacao, d.substr(392, 2)) << l.path << " " << i;
      titulos.push_back(t->GetNossoNumero() + "|" + std::to_string(t->ValorDocumento().Raw()) + "|" +
                        std::to_string(static_cast<int>(t->OcorrenciaOriginal()->Tipo)) + "|" +
                        std::to_string(t->DataOcorrencia));
    }
    if (!l.duplicateOf.empty() && resumo.count(l.duplicateOf) != 0) {
      EXPECT_EQ(titulos, resumo[l.duplicateOf]) << l.path;
    }
  }
  EXPECT_EQ(lidos, 8);
  EXPECT_EQ(recusados, 5);
}

// A synthetic file: header, the given details, trailer.
std::string Retorno(const std::vector<std::string>& detalhes, bool trailer = true) {
  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, "005700721920");
  Por(cabecalho, 47, "CEDENTE DE TESTE");
  Por(cabecalho, 77, "341BANCO ITAU SA");
  Por(cabecalho, 95, "010325");
  Por(cabecalho, 109, "00077");
  Por(cabecalho, 114, "030325");
  std::string texto = cabecalho + "\r\n";
  for (const std::string& d : detalhes) texto += d + "\r\n";
  if (trailer) texto += "9" + std::string(399, ' ') + "\r\n";
  return texto;
}

std::string Detalhe(const char* ocorrencia) {
  std::string d(400, ' ');
  Por(d, 1, "10212345678000195");
  Por(d, 83, "10900000123");
  Por(d, 109, ocorrencia);
  Por(d, 111, "020325");
  Por(d, 147, "150325");
  Por(d, 153, "0000000012345");
  Por(d, 174, "10");
  Por(d, 296, "000000");
  Por(d, 302, "0000");
  Por(d, 378, "00000000");
  return d;
}

TEST_F(Itau, LeitorDoRetorno400) {
  boleto.LeCedenteRetorno = true;
  struct Caso {
    const char* ocorrencia;
    int de;
    const char* motivos;
    std::vector<std::string> codigos, textos;
  };
  for (const Caso& c : {
           Caso{"06", 378, "00050012", {"05", "12"}, {"05 - Outros Motivos", "12 - Outros Motivos"}},
           Caso{"57", 302, "1156", {"1156"}, {"NÃO PROTESTAR"}},
           Caso{"57", 302, "0000", {}, {}},
           Caso{"03", 378, "04000000", {"04"}, {"ESTADO -SIGLA DO ESTADO INVÁLIDA"}},
           Caso{"57", 378, "11000000", {}, {}},
       }) {
    std::string d = Detalhe(c.ocorrencia);
    Por(d, c.de, c.motivos);
    std::istringstream entrada(Retorno({d}));
    boleto.LerRetorno(entrada);
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->MotivoRejeicaoComando, c.codigos) << c.ocorrencia << c.motivos;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, c.textos) << c.ocorrencia << c.motivos;
  }
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "00000123");
  EXPECT_EQ(t->Carteira(), "109");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 3, 15));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(123.45));
  EXPECT_EQ(t->EspecieDoc, "DV");
  EXPECT_EQ(t->DataCredito, 0);
  EXPECT_EQ(boleto.NumeroArquivo, 77);
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2025, 3, 3));
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");

  // A PIX record before any detail changes nothing; after one it fills the last title.
  std::string pix(400, ' ');
  Por(pix, 1, "3EMV-DO-PIX");
  // The one before carries the assignor's tax number where a detail would.
  std::string pixAntes(400, ' ');
  Por(pixAntes, 1, "30212345678000195");
  std::istringstream comPix(Retorno({pixAntes, Detalhe("02"), pix}));
  boleto.LerRetorno(comPix);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetQrCode()->emv, "EMV-DO-PIX");
  // Without its trailer the last detail is not read.
  std::istringstream semTrailer(Retorno({Detalhe("02")}, false));
  boleto.LerRetorno(semTrailer);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);

  EXPECT_EQ(TI::EspecieDocDoCodigo400(0), "99");
  EXPECT_EQ(TI::EspecieDocDoCodigo400(17), "PS");
  EXPECT_EQ(TI::DescricaoCodigoLiquidacao(" bl "), "ITAÚ BANKLINE");
  EXPECT_EQ(TI::DescricaoCodigoLiquidacao("ZZ"), "");

  // Another bank's file, and a header alone.
  boleto.NomeArqRetorno = "x.ret";
  std::string outro = Retorno({Detalhe("02")});
  outro.replace(76, 3, "237");
  try {
    boleto.Banco()->BancoClass()->ProcessarRetorno400(Linhas(outro));
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "x.retnão é um arquivo de retorno do BANCO ITAU SA");
  }
  EXPECT_THROW(boleto.Banco()->BancoClass()->ProcessarRetorno400({Linhas(outro)[0].replace(76, 3, "341")}), EVidoZizave);
}

TEST_F(Itau, TamanhoDoNossoNumeroVoltaAOitoAposRetorno) {
  std::string d = Detalhe("06");
  Por(d, 86, "000001237");
  const std::string texto = Retorno({d});
  for (bool completo : {true, false}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    b.LeCedenteRetorno = true;
    b.LerNossoNumeroCompleto = completo;
    std::istringstream entrada(texto);
    b.LerRetorno(entrada);
    ASSERT_EQ(b.ListadeBoletos()->Count(), 1);
    EXPECT_EQ(b.ListadeBoletos()->GetObject(0)->GetNossoNumero(), completo ? "000001237" : "00000123");
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 8) << completo;
    // A later title is numbered with 8 digits again.
    TVozuTitulo* t = b.CriarTituloNaLista();
    t->SetNossoNumero("1");
    EXPECT_EQ(t->GetNossoNumero(), "00000001");
    // Also when the read fails: widened by a line read, then another
    // assignor's file.
    auto* banco = static_cast<TI*>(b.Banco()->BancoClass());
    EXPECT_EQ(banco->LerNossoNumeroRetorno(d), completo ? "000001237" : "00000123");
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), completo ? 9 : 8);
    b.LeCedenteRetorno = false;
    b.Cedente()->SetAgencia("9999");
    std::istringstream outra(texto);
    EXPECT_THROW(b.LerRetorno(outra), EVidoZizave);
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 8) << completo;
  }
}

// Every written row of both layouts answers both ways; codes another row
// of the layout shadows are left to the table of cases below.
TEST_F(Itau, OcorrenciasDeRetornoNosDoisSentidos) {
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (TTabelaOcorrenciasCNAB tabela : {TI::OcorrenciasRetorno(layout), TI::OcorrenciasRetornoComuns()}) {
      for (const TOcorrenciaCNAB& o : tabela) {
        if (o.Sentido == TSentidoOcorrenciaCNAB::Leitura) continue;
        const bool sombreado = tabela.data() == TI::OcorrenciasRetornoComuns().data() &&
                               OcorrenciaDoCodigo(TI::OcorrenciasRetorno(layout), o.Codigo) != nullptr;
        if (!sombreado) {
          EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
        }
        EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(o.Tipo), ZerosEsquerda(o.Codigo, 2)) << o.Codigo;
        EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(o.Tipo), o.Texto) << o.Codigo;
        EXPECT_EQ(o.Texto.substr(0, 3), ZerosEsquerda(o.Codigo, 2) + "-");
      }
    }
  }
  EXPECT_EQ(TI::OcorrenciasRetornoComuns().size(), 72u);

  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char *codigoDoTipo, *texto;
  };
  for (const Caso& c : {
           Caso{L::c400, 7, T::toRetornoLiquidadoParcialmente, "07", "07-Liquidação Parcial – Cobrança Inteligente"},
           Caso{L::c240, 7, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 74, T::toRetornoConfRecPedidoNegativacao, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 75, T::toRetornoConfEntradaNegativacao, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "74",
                "74-Instrução de Negativação Expressa Rejeitada"},
           Caso{L::c240, 94, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94",
                "94-Confirma Recebimento de Instrução de não Negativar"},
           Caso{L::c400, 94, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 0, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 80, T::toRetornoConfEntradaNegativacaoExpressaTarifa, "80",
                "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << c.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // In CNAB 400 the two negativation kinds of 74 and 75 still write them.
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoInstrucaoNegativacaoExpressaRejeitada), "74");
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoInstrucaoNegativacaoExpressaRejeitada),
            "74-Instrução de Negativação Expressa Rejeitada");
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), "02");
}

TEST_F(Itau, OcorrenciasDeRemessaNosDoisSentidos) {
  struct Caso {
    T tipo;
    const char *c240, *c400;
  };
  for (const Caso& c : {Caso{T::toRemessaRegistrar, "01", "01"}, Caso{T::toRemessaBaixar, "02", "02"},
                        Caso{T::toRemessaSustarProtesto, "18", "18"},
                        Caso{T::toRemessaCancelarInstrucaoProtesto, "10", "01"},
                        Caso{T::toRemessaProtestar, "01", "09"}, Caso{T::toRemessaNaoProtestar, "01", "10"},
                        Caso{T::toRemessaAlterarVencSustarProtesto, "01", "37"},
                        Caso{T::toRemessaHibrido, "01", "71"}, Caso{T::toRemessaExcluirSacadorAvalista, "01", "01"},
                        Caso{T::toRemessaAlterarOutrosDados, "01", "01"}}) {
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c240) << c.c400;
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c400) << c.c240;
  }
  // The same for both layouts; 18, 10 and 37 read back as kinds other than
  // the ones that write them.
  const std::vector<std::pair<int, T>> lidos = {
      {0, T::toRemessaRegistrar},        {1, T::toRemessaRegistrar},
      {3, T::toRemessaRegistrar},        {2, T::toRemessaBaixar},
      {9, T::toRemessaProtestar},        {10, T::toRemessaCancelarInstrucaoProtesto},
      {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {30, T::toRemessaExcluirSacadorAvalista},
      {37, T::toRemessaAlterarVencimentoSustarProtesto}, {49, T::toRemessaAlterarOutrosDados},
      {71, T::toRemessaHibrido}};
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const auto& [codigo, tipo] : lidos) EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  }
}

TEST_F(Itau, TextosDosMotivos) {
  // Every reason of the table answers for its kind and numeric code.
  int linhas = 0;
  for (const TMotivoCNAB& m : TI::Motivos()) {
    ++linhas;
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(m.Tipo, std::stoi(std::string(m.Codigo))), m.Texto) << m.Codigo;
  }
  EXPECT_EQ(linhas, 335);
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{T::toRetornoEntradaRejeitadaCarne, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
           Caso{T::toRetornoRegistroRecusado, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
           Caso{T::toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
           Caso{T::toRetornoInstrucaoCancelada, 11, "11 - Outros Motivos"},
           Caso{T::toRetornoLiquidado, 3, "03 - Outros Motivos"},
           Caso{T::toRetornoAlegacaoDoSacado, 1234, "12 - Outros Motivos"},
           Caso{T::toRetornoRegistroConfirmado, 0, "00 - Outros Motivos"},
           Caso{T::toRetornoChequeDevolvido, 12,
                "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
           Caso{T::toRetornoBaixaRejeitada, 11, "PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
       }) {
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
  }
  const std::string universal = boleto.Banco()->DescricaoMotivoRejeicao(T::toRetornoChequeDevolvido, 35);
  EXPECT_NE(universal.find("(\"CHEQUE UNIVERSAL\")"), std::string::npos);
}


// A title that fills every field the CNAB records carry.
void Completo(TVozuTitulo* t) {
  t->SeuNumero = "seu-1";
  t->NumeroDocumento = "doc-1";
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->ValorMoraJuros = 1.5;
  t->DataMoraJuros = EncodeDate(2025, 3, 2);
  t->ValorDesconto = Currency::FromDouble(2.5);
  t->DataDesconto = EncodeDate(2025, 2, 20);
  t->ValorDesconto2 = Currency::FromDouble(1.25);
  t->DataDesconto2 = EncodeDate(2025, 2, 25);
  t->ValorIOF = Currency::FromDouble(0.1);
  t->ValorAbatimento = Currency::FromDouble(1);
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diCorridos);
  t->SetDataProtesto(t->Vencimento() + 5);
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 2);
  t->DataBaixa = t->Vencimento() + 10;
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "Pagador ção";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Complemento = "ap 1";
  s->Bairro = "Centro";
  s->CEP = "01310100";
  s->Cidade = "Campinas";
  s->UF = "sp";
  s->Email = "a@b.c";
  TVozuSacadoAvalista* a = s->SacadoAvalista();
  a->Pessoa = TVozuPessoa::pFisica;
  a->CNPJCPF = "11144477735";
  a->NomeAvalista = "Avalista com nome bem comprido de mais";
  a->Logradouro = "Rua B";
  a->Numero = "5";
  a->Bairro = "Sul";
  a->CEP = "13000-000";
  a->Cidade = "Campinas";
  a->UF = "SP";
}

class ItauRemessa : public Itau {
 protected:
  ItauRemessa() {
    boleto.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    boleto.Cedente()->SetCNPJCPF("12345678000195");
  }
  std::vector<std::string> Remessa(int numero = 1) {
    std::ostringstream saida;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "itau.rem";
    boleto.GerarRemessaStream(numero, saida);
    return Linhas(saida.str());
  }
};

TEST_F(ItauRemessa, Remessa400CampoACampo) {
  boleto.Cedente()->PIX()->Chave = "chave@pix";
  TVozuTitulo* t = Titulo("109", "12345678");
  Completo(t);
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 6u) << "header, 1, 2, 3, 5, trailer";
  for (const std::string& l : r) EXPECT_EQ(l.size(), 400u);
  ConferePosicoes(r[0], 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, "COBRANCA       "},
                   {27, 4, "0057"},
                   {31, 2, "00"},
                   {33, 5, "72192"},
                   {38, 1, "0"},
                   {47, 30, "CEDENTE DE TESTE" + std::string(14, ' ')},
                   {77, 3, "341"},
                   {80, 15, "BANCO ITAU SA  "},
                   {395, 6, "000001"}},
                  "header");
  EXPECT_EQ(r[0].substr(38, 8), std::string(8, ' '));
  EXPECT_EQ(r[0].substr(100, 294), std::string(294, ' '));
  EXPECT_EQ(t->Instrucao1, "81") << "a protest date after the due date becomes the first instruction";
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"},
                   {2, 2, "03"},
                   {4, 14, "00011144477735"},
                   {18, 4, "0057"},
                   {22, 2, "00"},
                   {24, 5, "72192"},
                   {29, 1, "0"},
                   {34, 4, "0000"},
                   {38, 25, "SEU-1" + std::string(20, ' ')},
                   {63, 8, "12345678"},
                   {71, 13, std::string(13, '0')},
                   {84, 3, "109"},
                   {108, 1, "I"},
                   {109, 2, "01"},
                   {111, 10, "DOC-1     "},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 3, "341"},
                   {143, 5, "00000"},
                   {148, 2, "01"},
                   {150, 1, "N"},
                   {151, 6, "010225"},
                   {157, 2, "81"},
                   {159, 2, "00"},
                   {161, 13, "0000000000150"},
                   {174, 6, "200225"},
                   {180, 13, "0000000000250"},
                   {193, 13, "0000000000010"},
                   {206, 13, "0000000000100"},
                   {219, 2, "01"},
                   {221, 14, "00012345678909"},
                   {235, 30, "PAGADOR \xE7\xE3O" + std::string(19, ' ')},
                   {275, 40, "RUA A 10 AP 1" + std::string(27, ' ')},
                   {315, 12, "CENTRO      "},
                   {327, 8, "01310100"},
                   {335, 15, "CAMPINAS       "},
                   {350, 2, "SP"},
                   {352, 40, "AVALISTA COM NOME BEM COMPRIDO    020325"},
                   {392, 2, "05"},
                   {395, 6, "000002"}},
                  "1");
  EXPECT_EQ(r[1].substr(29, 4) + r[1].substr(86, 21) + r[1].substr(264, 10) + r[1].substr(393, 1), std::string(36, ' '));
  ConferePosicoes(r[2], 400,
                  {{1, 1, "2"},
                   {2, 1, "2"},
                   {3, 8, "02032025"},
                   {11, 13, "0000000000200"},
                   {395, 6, "000003"}},
                  "2");
  ConferePosicoes(r[3], 400,
                  {{1, 1, "3"},
                   {2, 77, "CHAVE@PIX" + std::string(68, ' ')},
                   {79, 64, std::string(64, ' ')},
                   {395, 6, "000004"}},
                  "3");
  ConferePosicoes(r[4], 400,
                  {{1, 1, "5"},
                   {2, 120, "A@B.C" + std::string(115, ' ')},
                   {122, 2, "01"},
                   {124, 14, "00011144477735"},
                   {138, 40, "RUA B 5 " + std::string(32, ' ')},
                   {178, 12, "SUL" + std::string(9, ' ')},
                   {190, 8, "13000000"},
                   {198, 15, "CAMPINAS       "},
                   {213, 2, "SP"},
                   {354, 6, "250225"},
                   {360, 13, "0000000000125"},
                   {373, 6, std::string(6, ' ')},
                   {379, 13, std::string(13, ' ')},
                   {395, 6, "000005"}},
                  "5");
  EXPECT_EQ(r[5], "9" + std::string(393, ' ') + "000006");
}

TEST_F(ItauRemessa, CabecalhoNaoLevaONumeroDaRemessa) {
  Titulo("109", "1");
  const std::vector<std::string> a = Remessa(1), b = Remessa(4321);
  const std::string hoje = Hoje("ddmmyy");
  EXPECT_EQ(a[0], b[0]);
  EXPECT_EQ(Pos(a[0], 95, 100), hoje);
  boleto.Cedente()->ContaDigito = "";
  std::vector<std::string> semDigito;
  Banco().MontarHeaderRemessa400(1, semDigito);
  EXPECT_EQ(Pos(semDigito[0], 38, 38), "0");
}

TEST_F(ItauRemessa, Carteira61ComMensagem) {
  boleto.Cedente()->PIX()->Chave = "chave@pix";
  TVozuTitulo* t = Titulo("102", "1");
  Completo(t);
  t->SeuNumero = "seunumero-longo";
  t->LocalPagamento = "Pagável em qualquer banco";
  t->Sacado()->SacadoAvalista()->CNPJCPF = "111.444.777-35";
  t->Mensagem = {"linha um", "dois", "tres"};
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u) << "61 and 62 only: no fine, PIX or e-mail records";
  ConferePosicoes(r[1], 400,
                  {{1, 2, "61"},
                   {3, 4, "0057"},
                   {7, 2, "00"},
                   {9, 5, "72192"},
                   {14, 1, "0"},
                   {15, 3, "102"},
                   {18, 8, "00000001"},
                   {26, 1, DigitoPelaRegra("00577219210200000001")},
                   {27, 1, "0"},
                   {28, 4, "R$  "},
                   {32, 13, "0000000030000"},
                   {45, 10, "SEUNUMERO-"},
                   {55, 6, "010325"},
                   {61, 2, "01"},
                   {63, 1, "N"},
                   {64, 6, "010225"},
                   {70, 2, "01"},
                   {72, 15, "000012345678909"},
                   {87, 30, "PAGADOR \xE7\xE3O" + std::string(19, ' ')},
                   {126, 40, "RUA A 10 AP 1" + std::string(27, ' ')},
                   {166, 12, "CENTRO      "},
                   {178, 8, "01310100"},
                   {186, 15, "CAMPINAS       "},
                   {201, 2, "SP"},
                   {203, 30, "AVALISTA COM NOME BEM COMPRIDO"},
                   {237, 55, "PAGAVEL EM QUALQUER BANCO" + std::string(30, ' ')},
                   {347, 2, "01"},
                   {349, 15, "111.444.777-350"},
                   {395, 6, "000002"}},
                  "61");
  ConferePosicoes(r[2], 400,
                  {{1, 2, "62"},
                   {3, 69, "LINHA UM" + std::string(61, ' ')},
                   {72, 69, "DOIS" + std::string(65, ' ')},
                   {141, 69, "TRES" + std::string(65, ' ')},
                   {210, 69, std::string(69, ' ')},
                   {395, 6, "000003"}},
                  "62");
  EXPECT_EQ(r[2].size(), 400u);
  EXPECT_EQ(r[2].substr(278, 116), std::string(116, ' '));
  EXPECT_EQ(r[3].substr(394), "000004");

  // Four lines at most, each cut to 69 characters.
  t->Mensagem = {std::string(68, 'a') + "bc", "2", "3", "4", "quinta"};
  const std::vector<std::string> cinco = Remessa();
  ConferePosicoes(cinco[2], 400,
                  {{3, 69, std::string(68, 'A') + "B"},
                   {210, 69, "4" + std::string(68, ' ')}},
                  "Mensagem62");
  EXPECT_EQ(cinco[2].find("QUINTA"), std::string::npos);
  EXPECT_EQ(cinco.size(), 4u);

  // Without message lines the 61 stands alone.
  t->Mensagem.clear();
  EXPECT_EQ(Remessa().size(), 3u);
}

TEST_F(ItauRemessa, InscricaoEAvalistaOuMensagem) {
  struct Caso {
    const char *i1, *i2;
    std::vector<std::string> mensagem;
    const char *avalista, *nomeAvalista;
    std::string campo;
    const char *codigo, *numero;
  };
  const std::string assignor = "12345678000195";
  for (const Caso& c : {
           Caso{"94", "", {"A", " B ", "C"}, "", "x", "A B C" + std::string(35, ' '), "02", "12345678000195"},
           Caso{"", "93", {" um ", "dois"}, "", "", "UM DOIS" + std::string(27, ' ') + "000000", "02", "12345678000195"},
           Caso{"", "", {"ignorada"}, "123.456.789-09", "Fulano", "FULANO" + std::string(28, ' ') + "000000", "03",
                "00012345678909"},
           Caso{"", "", {}, "123456789012", "", std::string(34, ' ') + "000000", "09", "12345678000195"},
           Caso{"", "", {}, "11.222.333/0001-81", "", std::string(34, ' ') + "000000", "04", "11222333000181"},
       }) {
    TVozuTitulo* t = Titulo("109", "1");
    t->Instrucao1 = c.i1;
    t->Instrucao2 = c.i2;
    t->Mensagem = c.mensagem;
    t->Sacado()->SacadoAvalista()->CNPJCPF = c.avalista;
    t->Sacado()->SacadoAvalista()->NomeAvalista = c.nomeAvalista;
    std::vector<std::string> r{"cabecalho"};
    Banco().MontarDetalheRemessa400(t, r);
    EXPECT_EQ(Pos(r[1], 352, 391), c.campo) << c.avalista;
    EXPECT_EQ(Pos(r[1], 2, 3), c.codigo) << c.avalista;
    EXPECT_EQ(Pos(r[1], 4, 17), c.numero) << c.avalista;
    EXPECT_EQ(Pos(r[1], 174, 179), "000000");
    EXPECT_EQ(Pos(r[1], 180, 192), std::string(13, '0'));
    EXPECT_EQ(Pos(r[1], 392, 393), "00");
  }
}

TEST_F(ItauRemessa, ChavePIXDaUmLugarAoTxId) {
  boleto.Cedente()->PIX()->Chave = "chave@pix";
  TVozuTitulo* t = Titulo("109", "1");
  t->GetQrCode()->emv = "00020101";
  t->GetQrCode()->txId = "tx1";
  std::vector<std::string> r;
  Banco().MontarDetalheRemessa400(t, r);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Pos(r[1], 2, 78), std::string(77, ' '));
  EXPECT_EQ(Pos(r[1], 79, 142), "TX1" + std::string(61, ' '));
}

// Two positions cannot hold 120 days: the title is refused, not written "12".
TEST_F(ItauRemessa, DiasQueNaoCabemRecusamOTitulo) {
  TVozuTitulo* t = Titulo("109", "1");
  t->NumeroDocumento = "DOC-9";
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  t->SetDataProtesto(t->Vencimento() + 120);
  std::vector<std::string> r;
  try {
    Banco().MontarDetalheRemessa400(t, r);
    ADD_FAILURE() << "written";
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(std::string(e.what()), "Prazo de 120 dias não cabe em 2 posições no título DOC-9");
  }
  EXPECT_TRUE(r.empty());
  boleto.LayoutRemessa = L::c240;
  t->SetDataProtesto(0);
  t->DataBaixa = t->Vencimento() + 100;
  EXPECT_THROW(Banco().MontarDetalheRemessa240(t), EVidoZizave);
}

TEST_F(ItauRemessa, Remessa240Segmentos) {
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* t = Titulo("109", "12345678");
  Completo(t);
  t->Sacado()->CEP = "01310-100";
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 7u) << "two headers, P, Q, R, two trailers";
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
  ConferePosicoes(r[2], 240,
                  {{1, 3, "341"},
                   {4, 4, "0001"},
                   {8, 1, "3"},
                   {9, 5, "00001"},
                   {14, 1, "P"},
                   {16, 2, "01"},
                   {18, 1, "0"},
                   {19, 4, "0057"},
                   {24, 7, "0000000"},
                   {31, 5, "72192"},
                   {37, 1, "0"},
                   {38, 3, "109"},
                   {41, 8, "12345678"},
                   {49, 1, DigitoPelaRegra("00577219210912345678")},
                   {58, 5, "00000"},
                   {63, 10, "doc-1     "},
                   {78, 8, "01032025"},
                   {86, 15, "000000000030000"},
                   {101, 5, "00000"},
                   {106, 1, "0"},
                   {107, 2, "01"},
                   {109, 1, "N"},
                   {110, 8, "01022025"},
                   {118, 1, "0"},
                   {119, 8, "02032025"},
                   {127, 15, "000000000000150"},
                   {142, 1, "0"},
                   {143, 8, "20022025"},
                   {151, 15, "000000000000250"},
                   {166, 15, "000000000000010"},
                   {181, 15, "000000000000100"},
                   {196, 25, "seu-1" + std::string(20, ' ')},
                   {221, 1, "1"},
                   {222, 2, "05"},
                   {224, 1, "1"},
                   {225, 2, "10"},
                   {227, 14, std::string(13, '0') + " "}},
                  "P");
  EXPECT_EQ(r[2].substr(14, 1) + r[2].substr(22, 1) + r[2].substr(35, 1) + r[2].substr(49, 8) + r[2].substr(72, 5) +
                r[2].substr(239, 1),
            std::string(17, ' '));
  ConferePosicoes(r[3], 240,
                  {{9, 5, "00002"},
                   {14, 1, "Q"},
                   {16, 2, "01"},
                   {18, 1, "1"},
                   {19, 15, "000012345678909"},
                   {34, 30, "Pagador \xE7\xE3o" + std::string(19, ' ')},
                   {74, 40, "Rua A 10 ap 1" + std::string(27, ' ')},
                   {114, 15, "Centro" + std::string(9, ' ')},
                   {129, 8, "01310-10"},
                   {137, 15, "Campinas       "},
                   {152, 2, "sp"},
                   {154, 1, "1"},
                   {155, 15, "000011144477735"},
                   {170, 30, "Avalista com nome bem comprido"},
                   {210, 3, "000"}},
                  "Q");
  ConferePosicoes(r[4], 240,
                  {{9, 5, "00003"},
                   {14, 1, "R"},
                   {16, 2, "01"},
                   {18, 1, "0"},
                   {19, 8, "25022025"},
                   {27, 15, "000000000000125"},
                   {43, 8, "00000000"},
                   {51, 15, std::string(15, '0')},
                   {66, 1, "2"},
                   {67, 8, "02032025"},
                   {75, 15, "000000000000200"},
                   {200, 8, "00000000"},
                   {208, 8, "00000000"},
                   {217, 12, std::string(12, '0')},
                   {231, 1, "0"}},
                  "R");
  EXPECT_EQ(r[5].substr(17, 6), "000005") << "records of the batch";
  EXPECT_EQ(r[5].substr(23, 6), "000001") << "titles";
  EXPECT_EQ(r[5].substr(29, 17), "00000000000030000");
  EXPECT_EQ(r[6].substr(23, 6), "000007");
}

TEST_F(ItauRemessa, Remessa240QuandoHaSegmentoR) {
  boleto.LayoutRemessa = L::c240;
  for (int i = 0; i < 3; ++i) Titulo("109", std::to_string(i + 1))->SetValorDocumento(Currency::FromDouble(10.5));
  std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 10u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r[2 + i].substr(8, 5), ZerosEsquerda(i + 1, 5));
    EXPECT_EQ(r[2 + i].substr(13, 1), i % 2 == 0 ? "P" : "Q");
  }
  EXPECT_EQ(r[8].substr(17, 6), "000008");
  EXPECT_EQ(r[8].substr(23, 6), "000003");
  EXPECT_EQ(r[8].substr(29, 17), "00000000000003150");
  EXPECT_EQ(r[9].substr(23, 6), "000010");
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  ConferePosicoes(r[2], 240,
                  {{119, 8, "00000000"},
                   {127, 15, std::string(15, '0')},
                   {224, 1, "0"},
                   {225, 2, "00"}},
                  "SegmentoP");

  // With a fine: R for an entry, none for a write-off.
  boleto.ListadeBoletos()->Clear();
  t = Titulo("109", "1");
  t->PercentualMulta = 1;
  t->DataBaixa = t->Vencimento();
  EXPECT_EQ(Linhas(Banco().MontarDetalheRemessa240(t)).size(), 3u);
  t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  const std::vector<std::string> baixa = Linhas(Banco().MontarDetalheRemessa240(t));
  ASSERT_EQ(baixa.size(), 2u);
  EXPECT_EQ(Pos(baixa[0], 16, 17), "02");
  EXPECT_EQ(Pos(baixa[0], 224, 224), "0") << "a write-off date on the due date";
}

// A title refused halfway leaves nothing of its batch to the next file.
TEST_F(ItauRemessa, Remessa240InterrompidaNaoDeixaContagens) {
  boleto.LayoutRemessa = L::c240;
  Titulo("109", "1");
  TVozuTitulo* ruim = Titulo("109", "2");
  ruim->DataBaixa = ruim->Vencimento() + 150;
  EXPECT_THROW(Remessa(), EVidoZizave);
  ruim->DataBaixa = 0;
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[2].substr(8, 5), "00001");
  EXPECT_EQ(r[6].substr(17, 29), "000006000002" + std::string("00000000000060000"));
  EXPECT_EQ(r[7].substr(23, 6), "000008");
}

TEST_F(ItauRemessa, Remessa400LidaDeVoltaPorUmRetorno) {
  TVozuTitulo* a = Titulo("109", "2");
  a->NumeroDocumento = "A1";
  TVozuTitulo* b = Titulo("112", "12345678");
  b->NumeroDocumento = "B2";
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> remessa = Remessa();
  const TLayoutCNAB d = TI::LayoutDetalhe400();
  auto campo = [&d](const char* nome, const std::string& r) { return LerCampoCNAB(d, nome, r); };

  std::string cabecalho = remessa[0];
  Por(cabecalho, 1, "02RETORNO");
  std::string retorno = cabecalho + "\r\n";
  for (const std::string& r : remessa) {
    if (r.empty() || r[0] != '1') continue;
    std::string l(400, ' ');
    Por(l, 1, r.substr(0, 17));
    Por(l, 83, campo("Carteira", r));
    Por(l, 86, campo("NossoNumero", r));
    Por(l, 109, "06020325");
    Por(l, 117, campo("NumeroDocumento", r));
    Por(l, 147, campo("Vencimento", r));
    Por(l, 153, campo("ValorDocumento", r));
    Por(l, 254, campo("ValorDocumento", r));
    retorno += l + "\r\n";
  }
  retorno += "9" + std::string(399, ' ') + "\r\n";

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
  lido.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  lido.Cedente()->SetCNPJCPF("12345678000195");
  lido.Cedente()->SetAgencia("0057");
  lido.Cedente()->SetConta("72192");
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->Carteira(), enviado->Carteira());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 2));
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(lido.Banco()->FormataNossoNumero(recebido), boleto.Banco()->FormataNossoNumero(enviado));
  }
}

TEST_F(ItauRemessa, Remessa240LidaDeVoltaPorUmRetorno) {
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* a = Titulo("109", "2");
  a->NumeroDocumento = "A1";
  TVozuTitulo* b = Titulo("112", "12345678");
  b->NumeroDocumento = "B2";
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> remessa = Remessa();

  std::string cabecalho = remessa[0];
  Por(cabecalho, 143, "2");
  std::string retorno = cabecalho + "\r\n";
  for (const std::string& r : remessa) {
    if (r.size() < 14 || r[13] != 'P') continue;
    std::string t(240, ' ');
    Por(t, 1, "34100013");
    Por(t, 14, "T 06");
    Por(t, 38, Pos(r, 38, 40));
    Por(t, 41, Pos(r, 41, 49));
    Por(t, 59, Pos(r, 63, 72));
    Por(t, 74, Pos(r, 78, 85));
    Por(t, 82, Pos(r, 86, 100));
    std::string u(240, '0');
    Por(u, 1, "34100013");
    Por(u, 14, "U 06");
    Por(u, 78, Pos(r, 86, 100));
    retorno += t + "\r\n" + u + "\r\n";
  }
  retorno += remessa.back() + "\r\n";

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
  lido.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  lido.Cedente()->SetCNPJCPF("12345678000195");
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->Carteira(), enviado->Carteira());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  }
}

// The Itaú remittances of the index: each detail read into a title through
// our table, written again, compared field by field.
TEST_F(ItauRemessa, RemessasDoIndiceReescritas) {
  const TLayoutCNAB d = TI::LayoutDetalhe400(), h = TI::LayoutHeader400();
  // Fields the other program fills otherwise, and why.
  const std::map<std::string_view, const char*> diferencasDetalhe{
      {"EspecieDoc", "00 there names no kind of document; a kind the table lacks is 99 here"},
      {"DataDesconto", "the due date goes as discount date with no discount there; zeros here"},
      {"AvalistaOuMensagem", "the due date goes as interest date with no interest there; zeros here"},
  };
  const std::map<std::string_view, const char*> diferencasHeader{
      {"DataGravacao", "the day the file is written"},
  };
  auto confere = [](TLayoutCNAB layout, const std::string& deles, const std::string& nosso,
                    const std::map<std::string_view, const char*>& diferencas, const std::string& onde) {
    std::set<std::string_view> diferentes;
    for (const TCampoCNAB& f : layout) {
      if (f.Nome.empty()) {
        EXPECT_EQ(CampoLinha(deles, f.Inicio, f.Fim()), CampoLinha(nosso, f.Inicio, f.Fim())) << onde << " " << f.Inicio;
        continue;
      }
      const std::string a = LerCampoCNAB(layout, f.Nome, deles), b = LerCampoCNAB(layout, f.Nome, nosso);
      if (a == b) continue;
      diferentes.insert(f.Nome);
      EXPECT_TRUE(diferencas.count(f.Nome) != 0) << onde << " " << f.Nome << ": \"" << a << "\" vs \"" << b << "\"";
    }
    for (const auto& [nome, porque] : diferencas) EXPECT_TRUE(diferentes.count(nome) != 0) << onde << " " << nome << " " << porque;
  };
  auto data = [](const std::string& v) {
    return EncodeDate(2000 + std::stoi(v.substr(4, 2)), std::stoi(v.substr(2, 2)), std::stoi(v.substr(0, 2)));
  };
  std::map<std::string, std::pair<int, int>> comparados;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "341" || l.remessaRetorno != "remessa") continue;
    std::string bytes = LerArquivo(kCnab + "/" + l.path);
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    int tomados = 0, recusados = 0;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    std::vector<std::string> arquivo;
    // Records are 400 characters of the file's code page: a UTF-8 one is
    // brought back to it, any other length is refused.
    for (const std::string& linha : Linhas(bytes)) arquivo.push_back(vero::foundation::Utf8ToCp1252(linha));
    ASSERT_EQ(arquivo[0].size(), 400u) << l.path;
    const std::string& cab = arquivo[0];
    TVozuCedente* c = b.Cedente();
    c->Nome = vero::rtl::Trim(LerCampoCNAB(h, "NomeCedente", cab));
    c->SetAgencia(LerCampoCNAB(h, "Agencia", cab));
    c->SetConta(LerCampoCNAB(h, "Conta", cab));
    c->ContaDigito = LerCampoCNAB(h, "ContaDigito", cab);
    std::vector<std::string> nossa;
    b.Banco()->MontarHeaderRemessa400(1, nossa);
    confere(h, cab, nossa[0], diferencasHeader, l.path + " header");
    for (size_t i = 1; i < arquivo.size(); ++i) {
      const std::string& o = arquivo[i];
      if (o.empty() || o[0] != '1') continue;
      if (o.size() != 400) {
        ++recusados;
        continue;
      }
      ++tomados;
      auto campo = [&](const char* nome) { return LerCampoCNAB(d, nome, o); };
      c->SetTipoInscricao(campo("CodigoInscricao") == "01" ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
      c->SetCNPJCPF(campo("NumeroInscricao"));
      TVozuTitulo* t = b.CriarTituloNaLista();
      t->SetCarteira(vero::rtl::Trim(campo("Carteira")));
      t->SetNossoNumero(campo("NossoNumero"));
      t->SeuNumero = vero::rtl::Trim(campo("SeuNumero"));
      t->NumeroDocumento = vero::rtl::Trim(campo("NumeroDocumento"));
      t->OcorrenciaOriginal()->Tipo = b.Banco()->BancoClass()->TipoOcorrenciaRemessaDoCodigo(std::stoi(campo("Ocorrencia")));
      t->SetVencimento(data(campo("Vencimento")));
      t->DataDocumento = data(campo("DataDocumento"));
      t->SetValorDocumento(Currency::FromRaw(std::stoll(campo("ValorDocumento")) * 100));
      t->Aceite = campo("Aceite") == "A" ? TVozuAceiteTitulo::atSim : TVozuAceiteTitulo::atNao;
      t->Instrucao1 = campo("Instrucao1");
      t->Instrucao2 = campo("Instrucao2");
      t->Sacado()->Pessoa = campo("TipoSacado") == "01" ? TVozuPessoa::pFisica : TVozuPessoa::pJuridica;
      t->Sacado()->CNPJCPF = campo("CNPJCPFSacado");
      t->Sacado()->NomeSacado = vero::rtl::Trim(vero::foundation::Cp1252ToUtf8(campo("NomeSacado")));
      t->Sacado()->Logradouro = vero::rtl::Trim(campo("EnderecoSacado"));
      t->Sacado()->Bairro = vero::rtl::Trim(campo("BairroSacado"));
      t->Sacado()->CEP = campo("CEPSacado");
      t->Sacado()->Cidade = vero::rtl::Trim(campo("CidadeSacado"));
      t->Sacado()->UF = campo("UFSacado");
      t->Sacado()->SacadoAvalista()->NomeAvalista = vero::rtl::Trim(campo("AvalistaOuMensagem").substr(0, 30));
      nossa.resize(i);
      b.Banco()->MontarDetalheRemessa400(t, nossa);
      ASSERT_EQ(nossa.size(), i + 1) << l.path << " " << i;
      confere(d, o, vero::foundation::Utf8ToCp1252(nossa[i]), diferencasDetalhe, l.path + " " + std::to_string(i));
    }
    comparados[l.path] = {tomados, recusados};
  }
  const std::string pasta = "BoletoNet+boletonet/src/Boleto.Net.Testes/BancoItau/";
  EXPECT_EQ(comparados[pasta + "REMESSA.txt"], std::make_pair(2, 0));
  // One detail carries a signed amount one position too long.
  EXPECT_EQ(comparados[pasta + "REMESSA_TESTES_FALHANDO.txt"], std::make_pair(1, 1));
  EXPECT_EQ(comparados.size(), 2u);
}

}  // namespace
}  // namespace vero::boleto::teste
