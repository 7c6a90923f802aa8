// Itaú (341): numbering and barcode against the published vectors and the
// rule itself, a title due after the factor restart, the nosso-número
// length around return reads, and the occurrence and reason tables both
// ways for both layouts.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoItau.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TI = TVozuBancoItau;

// Modulo 10 from the right with weights 2, 1, 2, ...; a product above 9
// counts as the sum of its digits; 10 minus the remainder, 10 being 0.
std::string DigitoPelaRegra(const std::string& base) {
  int soma = 0, peso = 2;
  for (auto it = base.rbegin(); it != base.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return std::to_string((10 - soma % 10) % 10);
}

// The barcode's own check digit by modulo 11, weights 2 to 9.
char DigitoGeral(const std::string& barras) {
  const std::string semDigito = barras.substr(0, 4) + barras.substr(5);
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
}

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
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nossoNumero);
    t->SetVencimento(EncodeDate(2025, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(300));
    return t;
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
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/boleto/boleto_vectors.json");
  ASSERT_TRUE(f);
  int vistos = 0, listada = 0;
  for (const auto& v : nlohmann::json::parse(f)) {
    if (v["bank_code"] != "341") continue;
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
      EXPECT_EQ(barras[4], DigitoGeral(barras)) << id;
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
  EXPECT_EQ(barras[4], DigitoGeral(barras));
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

TEST_F(Itau, TamanhoDoNossoNumeroVoltaAOitoAposRetorno) {
  std::ifstream f(kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-itau.ret", std::ios::binary);
  std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_GT(texto.size(), 400u);
  // The company code in all 20 positions, so the shared reader accepts it.
  texto.replace(26, 20, "00000000000000012345");
  for (bool completo : {true, false}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    b.Cedente()->CodigoCedente = "12345";
    b.Cedente()->SetAgencia("0111");
    b.Cedente()->SetConta("12345");
    b.Cedente()->ContaDigito = "0";
    b.LerNossoNumeroCompleto = completo;
    std::istringstream entrada(texto);
    b.LerRetorno(entrada);
    ASSERT_GT(b.ListadeBoletos()->Count(), 0);
    EXPECT_EQ(b.ListadeBoletos()->GetObject(0)->GetNossoNumero(), completo ? "002313270" : "00231327");
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 8) << completo;
    // A later title is numbered with 8 digits again.
    TVozuTitulo* t = b.CriarTituloNaLista();
    t->SetNossoNumero("1");
    EXPECT_EQ(t->GetNossoNumero(), "00000001");
    // Also when the read fails: widened by a line read, then another
    // company's file.
    auto* banco = static_cast<TI*>(b.Banco()->BancoClass());
    EXPECT_EQ(banco->LerNossoNumeroRetorno(texto.substr(texto.find('\n') + 1, 400)), completo ? "002313270" : "00231327");
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), completo ? 9 : 8);
    b.Cedente()->CodigoCedente = "999";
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

}  // namespace
}  // namespace vero::boleto::teste
