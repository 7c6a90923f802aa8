// Bradesco (237): numbering and barcode against the published vectors and
// the rule itself, the CNAB 400 and 240 records field by field, the return
// files of the CNAB index, a remittance of the index rewritten, and the
// occurrence and reason tables both ways.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBradesco.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using TB = TVozuBancoBradesco;

// Modulo 11 with weights 2 to 7 from the right over carteira and nosso
// número: remainder 0 gives "0", 1 gives "P", otherwise 11 minus it.
std::string DigitoPelaRegra(const std::string& base) {
  int soma = 0, peso = 2;
  for (auto it = base.rbegin(); it != base.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto == 0 ? "0" : resto == 1 ? "P" : std::to_string(11 - resto);
}

class Bradesco : public ::testing::Test {
 protected:
  Bradesco() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->CodigoCedente = "4466911";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("12345");
    c->ContaDigito = "6";
  }
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "bradesco.rem";
    boleto.GerarRemessaStream(1, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Bradesco, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 237);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "BRADESCO");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagar preferencialmente nas agencias do BRADESCO");
  EXPECT_NE(dynamic_cast<TB*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBradesco).Classe, "TVozuBancoBradesco");
}

TEST_F(Bradesco, VetoresPublicados) {
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("237")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    boleto.Cedente()->SetAgencia(conta["Agencia"].get<std::string>());
    boleto.Cedente()->SetConta(conta["Conta"].get<std::string>());
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    const std::string id = v["id"];
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    // The vectors print the carteira in three digits, we in its stored two:
    // the carteira reads as the same number and the rest is equal.
    const std::string nosso = boleto.Banco()->FormataNossoNumero(t);
    const std::string publicado = e["nossoNumeroFormatado"];
    EXPECT_EQ(nosso.substr(nosso.find('/')), publicado.substr(publicado.find('/'))) << id;
    EXPECT_EQ(std::stoi(nosso.substr(0, nosso.find('/'))), std::stoi(publicado.substr(0, publicado.find('/')))) << id;
  }
  EXPECT_EQ(vistos, 18);
}

TEST_F(Bradesco, DigitoDoNossoNumeroPelaRegra) {
  struct Caso {
    const char *carteira, *nosso, *digito, *impresso;
  };
  for (const Caso& c : {Caso{"09", "1", "1", "09/00000000001-1"}, Caso{"09", "2", "P", "09/00000000002-P"},
                        Caso{"09", "7", "0", "09/00000000007-0"}, Caso{"9", "2", "P", "09/00000000002-P"}}) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digito) << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.impresso) << c.nosso;
  }
  for (int n = 1; n <= 300; ++n) {
    TVozuTitulo* t = Titulo("06", std::to_string(n * 7919));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), DigitoPelaRegra("06" + t->GetNossoNumero())) << n;
  }
}

TEST_F(Bradesco, CampoLivreECodigoDeBarrasApos2025) {
  TVozuTitulo* t = Titulo("09", "2");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234090000000000200123450");
  // 2025-03-01 is 7 days into the restarted factor.
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  EXPECT_EQ(barras.substr(0, 4), "2379");
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  EXPECT_EQ(barras.substr(19), "1234090000000000200123450");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // An account longer than 7 gives its last 7 characters.
  boleto.Cedente()->SetConta("123456789");
  EXPECT_EQ(Banco().ComporCampoLivre(t).substr(17, 7), "3456789");
}

TEST_F(Bradesco, NossoNumeroDaRemessa) {
  std::string nosso, digito;
  TVozuTitulo* t = Titulo("09", "2");
  Banco().NossoNumeroEDigito(t, nosso, digito);
  EXPECT_EQ(nosso + digito, "00000000002P");
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  Banco().NossoNumeroEDigito(t, nosso, digito);
  EXPECT_EQ(nosso + digito, "00000000002P") << "a number already given is kept";
  t->SetNossoNumero("0");
  Banco().NossoNumeroEDigito(t, nosso, digito);
  EXPECT_EQ(nosso + digito, "000000000000");
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
  TVozuTitulo* vazio = boleto.CriarTituloNaLista();
  Banco().NossoNumeroEDigito(vazio, nosso, digito);
  EXPECT_EQ(digito, "0");
}

TEST_F(Bradesco, Remessa400CampoACampo) {
  TVozuTitulo* t = Titulo("09", "2");
  t->SeuNumero = "seu-1";
  t->NumeroDocumento = "doc-1";
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->SetValorDocumento(Currency::FromDouble(300));
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->ValorMoraJuros = 2.5;
  t->PercentualMulta = 2;
  t->ValorDesconto = Currency::FromDouble(1.5);
  t->DataDesconto = EncodeDate(2025, 2, 20);
  t->ValorDescontoDiario = Currency::FromDouble(0.1);
  t->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  t->Sacado()->CNPJCPF = "12.345.678/0001-95";
  t->Sacado()->NomeSacado = "Pagador ção";
  t->Sacado()->Logradouro = "Rua A";
  t->Sacado()->Numero = "10";
  t->Sacado()->Bairro = "Centro";
  t->Sacado()->CEP = "01310-100";
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  t->Sacado()->SacadoAvalista()->CNPJCPF = "123.456.789-09";
  t->Sacado()->SacadoAvalista()->Logradouro = "Rua B";
  t->Sacado()->SacadoAvalista()->Numero = "5";
  t->Sacado()->SacadoAvalista()->Bairro = "Sul";
  t->Sacado()->SacadoAvalista()->CEP = "1234";
  t->Sacado()->SacadoAvalista()->Cidade = "Campinas";
  t->Sacado()->SacadoAvalista()->UF = "SP";
  t->Mensagem = {"primeira", "segunda ação", "terceira"};
  t->ListaDadosNFe()->Add(std::make_unique<TVozuDadosNFe>());
  t->ListaDadosNFe()->GetObject(0)->ChaveNFe = std::string(44, '3');
  TVozuTitulo* simples = Titulo("09", "7");
  simples->Mensagem = {"so uma"};

  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].substr(76, 18), "237BRADESCO       ");
  EXPECT_EQ(r[0].substr(107, 3), " MX");
  EXPECT_EQ(r[1].size(), 444u) << "the invoice key follows the record";
  EXPECT_EQ(r[1].substr(400), std::string(44, '3'));
  ConferePosicoes(r[1].substr(0, 400), 400,
                  {{1, 1, "1"},
                   {2, 19, std::string(19, '0')},
                   {22, 3, "009"},
                   {25, 5, "01234"},
                   {30, 7, "0012345"},
                   {37, 1, "6"},
                   {38, 25, "SEU-1" + std::string(20, ' ')},
                   {63, 3, "000"},
                   {66, 1, "2"},
                   {67, 4, "0200"},
                   {71, 11, "00000000002"},
                   {82, 1, "P"},
                   {83, 10, "0000000010"},
                   {93, 1, "2"},
                   {106, 1, "2"},
                   {109, 2, "01"},
                   {111, 10, "DOC-1     "},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {148, 2, "01"},
                   {150, 1, "N"},
                   {151, 6, "010225"},
                   {157, 4, "9999"},
                   {161, 13, "0000000000025"},
                   {174, 6, "200225"},
                   {180, 13, "0000000000150"},
                   {219, 2, "02"},
                   {221, 14, "12345678000195"},
                   {275, 40, "RUA A 10  CENTRO" + std::string(24, ' ')},
                   {327, 8, "01310100"},
                   {335, 60, "000012345678909  AVALISTA" + std::string(35, ' ')},
                   {395, 6, "000002"}},
                  "Detalhe400");
  EXPECT_EQ(Pos(r[1], 235, 274).substr(0, 11), "PAGADOR \xE7\xE3O")
      << "only a to z are raised";
  ConferePosicoes(r[2], 400,
                  {{1, 1, "2"},
                   {2, 80, "SEGUNDA ACAO" + std::string(68, ' ')},
                   {82, 80, "TERCEIRA" + std::string(72, ' ')},
                   {162, 80, std::string(80, ' ')},
                   {322, 6, "000000"},
                   {367, 3, "009"},
                   {383, 11, "00000000002"},
                   {394, 1, "P"},
                   {395, 6, "000003"}},
                  "Mensagem400");
  EXPECT_EQ(t->Mensagem[1], "SEGUNDA ACAO") << "the title keeps the cleaned message";
  ConferePosicoes(r[3], 400,
                  {{1, 1, "7"},
                   {2, 45, "RUA B 5 SUL" + std::string(34, ' ')},
                   {47, 8, "12340000"},
                   {55, 20, "CAMPINAS" + std::string(12, ' ')},
                   {75, 2, "SP"},
                   {367, 3, "009"},
                   {370, 5, "01234"},
                   {375, 7, "0012345"},
                   {383, 11, "00000000002"},
                   {395, 6, "000004"}},
                  "Avalista400");
  EXPECT_EQ(r[4].size(), 400u);
  ConferePosicoes(r[4], 400,
                  {{82, 1, "0"},
                   {161, 13, std::string(13, '0')},
                   {335, 60, "SO UMA" + std::string(54, ' ')},
                   {395, 6, "000005"}},
                  "Detalhe400");
  // Only one message line: no record "2"; the trailer follows.
  EXPECT_EQ(r[5].substr(0, 1), "9");
  EXPECT_EQ(r[5].substr(394), "000006");
}

TEST_F(Bradesco, MoraDiariaPorCodigo) {
  struct Caso {
    TVozuCodigoJuros codigo;
    double mora;
    const char* esperado;
  };
  for (const Caso& c : {Caso{TVozuCodigoJuros::cjValorDia, 1.23, "0000000000123"},
                        Caso{TVozuCodigoJuros::cjTaxaMensal, 2.5, "0000000000025"},
                        Caso{TVozuCodigoJuros::cjIsento, 1.0, "0000000000100"},
                        Caso{TVozuCodigoJuros::cjValorMensal, 30.0, "0000000000100"},
                        Caso{TVozuCodigoJuros::cjTaxaDiaria, 1.0, "0000000000300"}}) {
    TVozuTitulo* t = Titulo("09", "2");
    t->CodigoMoraJuros = c.codigo;
    t->ValorMoraJuros = c.mora;
    std::vector<std::string> r;
    Banco().MontarDetalheRemessa400(t, r);
    EXPECT_EQ(Pos(r[0], 161, 173), c.esperado) << c.mora;
  }
}

// The largest amount with a daily rate of 99.99 %: the product of amount and
// rate needs more than 64 bits, the interest per day still fits its 13
// digits; a rate whose interest does not fit is refused naming its key.
TEST_F(Bradesco, MoraDiariaNoLimiteDoCampo) {
  TVozuTitulo* t = Titulo("09", "2");
  t->SetValorDocumento(vero::rtl::Currency::FromRaw(999999999999900));
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaDiaria;
  t->ValorMoraJuros = 99.99;
  std::vector<std::string> r;
  Banco().MontarDetalheRemessa400(t, r);
  EXPECT_EQ(Pos(r[0], 161, 173), "9998999999999");

  t->ValorMoraJuros = 1000;
  r.clear();
  try {
    Banco().MontarDetalheRemessa400(t, r);
    FAIL() << Pos(r.at(0), 161, 173);
  } catch (const EVidoZizave& e) {
    EXPECT_NE(std::string(e.what()).find("ValorMoraJuros"), std::string::npos) << e.what();
  }
}

TEST_F(Bradesco, Remessa240Segmentos) {
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  boleto.Cedente()->SetCNPJCPF("12345678000195");
  TVozuTitulo* t = Titulo("09", "2");
  t->NumeroDocumento = "doc-1";
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->PercentualMulta = 2;
  t->SetDataProtesto(EncodeDate(2025, 3, 11));
  t->DataBaixa = EncodeDate(2025, 3, 31);
  t->Sacado()->SacadoAvalista()->CNPJCPF = "123.456.789-09";
  TVozuTitulo* simples = Titulo("09", "7");
  simples->SeuNumero = "S1";

  const std::vector<std::string> r = Remessa();
  // Headers (2), P Q R, P Q, trailers (2).
  ASSERT_EQ(r.size(), 9u);
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 240u) << i;
  EXPECT_EQ(r[0].substr(163, 3), "084");
  EXPECT_EQ(r[0].substr(166, 5), "06250");
  EXPECT_EQ(r[1].substr(13, 3), "042");
  ConferePosicoes(r[2], 240,
                  {{1, 3, "237"},
                   {9, 5, "00001"},
                   {14, 1, "P"},
                   {16, 2, "01"},
                   {18, 5, "01234"},
                   {23, 1, "5"},
                   {24, 12, "000000012345"},
                   {36, 1, "6"},
                   {38, 3, "009"},
                   {46, 11, "00000000002"},
                   {57, 1, "P"},
                   {61, 1, "2"},
                   {63, 15, "doc-1          "},
                   {78, 8, "01032025"},
                   {86, 15, "000000000030000"},
                   {107, 2, "02"},
                   {109, 1, "N"},
                   {110, 8, "01022025"},
                   {118, 1, "3"},
                   {119, 8, "00000000"},
                   {196, 25, "doc-1" + std::string(20, ' ')},
                   {221, 1, "1"},
                   {222, 2, "10"},
                   {224, 1, "1"},
                   {225, 3, "030"},
                   {228, 2, "09"}},
                  "SegmentoP");
  ConferePosicoes(r[3], 240,
                  {{9, 5, "00002"},
                   {14, 1, "Q"},
                   {155, 15, "000012345678909"}},
                  "SegmentoQ");
  ConferePosicoes(r[4], 240,
                  {{9, 5, "00003"},
                   {14, 1, "R"},
                   {18, 1, "0"},
                   {19, 8, "00000000"},
                   {66, 1, "2"},
                   {67, 8, "02032025"},
                   {75, 15, "000000000000200"},
                   {231, 1, "3"}},
                  "SegmentoR");
  ConferePosicoes(r[5], 240,
                  {{9, 5, "00004"},
                   {57, 1, "0"},
                   {196, 25, "S1" + std::string(23, ' ')}},
                  "SegmentoP");
  EXPECT_EQ(r[6].substr(13, 1), "Q");
  // The batch trailer counts the five segments and its two records.
  EXPECT_EQ(r[7].substr(17, 6), "000007");
}

// Return codes: layout, code, kind, text of the kind.
struct CasoRetorno {
  TVozuLayoutRemessa layout;
  int codigo;
  T tipo;
  const char* texto;
};

TEST_F(Bradesco, OcorrenciasDeRetornoNosDoisSentidos) {
  using L = TVozuLayoutRemessa;
  for (const CasoRetorno& c : {
           CasoRetorno{L::c400, 2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
           CasoRetorno{L::c240, 2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
           CasoRetorno{L::c240, 15, T::toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
           CasoRetorno{L::c400, 15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
           CasoRetorno{L::c240, 26, T::toRetornoComandoRecusado, "26-Instrução Rejeitada"},
           CasoRetorno{L::c400, 32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
           CasoRetorno{L::c400, 73, T::toRetornoConfirmacaoRecebPedidoNegativacao,
                       "73-Confirmação Recebimento Pedido de Negativação"},
           CasoRetorno{L::c240, 54, T::toRetornoBaixaTituloNegativadoSemProtesto,
                       "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
           CasoRetorno{L::c400, 74, T::toRetornoConfirmacaoPedidoExclNegativacao,
                       "74-Confirmação Pedido de Exclusão de Negatativação"},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(std::stoi(Banco().CodigoDoTipoOcorrencia(c.tipo)), c.codigo) << c.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // 66 has no way back; 20 and 46 share a kind in CNAB 240; unknown codes.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(66), T::toRetornoLiquidado);
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoLiquidado), "06");
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoLiquidado), "06-Liquidação Normal");
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "");
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "");
  }
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(46), T::toRetornoRecebimentoInstrucaoSustarProtesto);
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
            "46-Instrução para Cancelar Protesto Confirmada");
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
            "20-Confirmação Recebimento Instrução Sustação de Protesto");
  // Every code of every table reads back to itself.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (TTabelaOcorrenciasCNAB tabela : {TB::OcorrenciasRetorno(layout), TB::OcorrenciasRetornoComuns()})
      for (const TOcorrenciaCNAB& o : tabela) {
        EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
        if (o.Codigo == 66) continue;
        if (layout == L::c240 && o.Codigo == 20) continue;
        EXPECT_EQ(std::stoi(Banco().CodigoDoTipoOcorrencia(o.Tipo)), o.Codigo) << o.Codigo;
        EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(o.Tipo), o.Texto) << o.Codigo;
      }
  }
}

TEST_F(Bradesco, OcorrenciasDeRemessa) {
  using L = TVozuLayoutRemessa;
  struct Caso {
    T tipo;
    const char *c240, *c400;
  };
  for (const Caso& c : {Caso{T::toRemessaRegistrar, "01", "01"}, Caso{T::toRemessaBaixar, "02", "02"},
                        Caso{T::toRemessaConcederDesconto, "07", "01"},
                        Caso{T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
                        Caso{T::toRemessaOutrasOcorrencias, "01", "31"},
                        Caso{T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
                        Caso{T::toRemessaAlterarValorTitulo, "01", "20"}}) {
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c240);
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c400);
  }
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const auto& [codigo, tipo] : std::vector<std::pair<int, T>>{{2, T::toRemessaBaixar},
                                                                     {3, T::toRemessaProtestoFinsFalimentares},
                                                                     {22, T::toRemessaTransfCessaoCreditoIDProd10},
                                                                     {31, T::toRemessaOutrasOcorrencias},
                                                                     {69, T::toRemessaCancelarRateioCredito},
                                                                     {1, T::toRemessaRegistrar},
                                                                     {45, T::toRemessaRegistrar}})
      EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
    // Codes the 400 layout writes read back to their kind.
    if (layout == L::c400) {
      for (T tipo : {T::toRemessaBaixar, T::toRemessaAlterarNumeroControle, T::toRemessaDevTransferenciaCarteira})
        EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(std::stoi(Banco().CodigoOcorrenciaRemessa(tipo))), tipo);
    }
  }
}

TEST_F(Bradesco, TextosDosMotivos) {
  struct Caso {
    T tipo;
    const char *codigo, *texto;
  };
  for (const Caso& c : {
           Caso{T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
           Caso{T::toRetornoComandoRecusado, "AB", "AB - Outros Motivos"},
           Caso{T::toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX"},
           Caso{T::toRetornoLiquidado, "P1", "P1 - Outros Motivos"},
           Caso{T::toRetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
           Caso{T::toRetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
           Caso{T::toRetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
           Caso{T::toRetornoComandoRecusado, "00", "00 - Outros Motivos"},
           Caso{T::toRetornoRegistroRecusado, "7", "Agencia\\Conta\\Digito invalido"},
           Caso{T::toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
           Caso{T::toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
           Caso{T::toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
       })
    EXPECT_EQ(Banco().DescricaoMotivoRejeicaoTexto(c.tipo, c.codigo), c.texto) << c.codigo;
  // The numeric entry of the readers gives the same texts.
  EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 8), "Nosso numero invalido");
  EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(T::toRetornoLiquidado, 7), "07 - Outros Motivos");
}

TEST_F(Bradesco, RetornosDoIndice) {
  int lidos = 0;
  std::map<std::string, std::vector<std::string>> resumo;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "237" || l.remessaRetorno != "retorno") continue;
    ++lidos;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
    b.NomeArqRetorno = kCnab + "/" + l.path;
    // The assignor the file names: company code, branch and account.
    const std::vector<std::string> arquivo = Linhas(LerArquivo(b.NomeArqRetorno));
    b.Cedente()->CodigoCedente = arquivo[0].substr(26, 20);
    b.Cedente()->SetAgencia(arquivo[1].substr(25, 4));
    b.Cedente()->SetConta(arquivo[1].substr(29, 7));
    ASSERT_NO_THROW(b.LerRetorno()) << l.path;
    ASSERT_EQ(b.ListadeBoletos()->Count(), Detalhes(l)) << l.path;
    std::vector<std::string> detalhes;
    for (const std::string& linha : Linhas(LerArquivo(b.NomeArqRetorno)))
      if (!linha.empty() && linha[0] == '1') detalhes.push_back(linha);
    std::vector<std::string>& titulos = resumo[l.path];
    for (int i = 0; i < b.ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(i);
      const std::string& d = detalhes[static_cast<size_t>(i)];
      EXPECT_EQ(t->GetNossoNumero(), d.substr(70, 11)) << l.path << " " << i;
      EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(d.substr(152, 13)) * 100) << l.path << " " << i;
      EXPECT_EQ(t->ValorRecebido.Raw(), std::stoll(d.substr(253, 13)) * 100) << l.path << " " << i;
      EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, b.Banco()->BancoClass()->TipoOcorrenciaDoCodigo(std::stoi(d.substr(108, 2))));
      titulos.push_back(t->GetNossoNumero() + "|" + std::to_string(t->ValorDocumento().Raw()) + "|" +
                        std::to_string(static_cast<int>(t->OcorrenciaOriginal()->Tipo)) + "|" +
                        std::to_string(t->DataOcorrencia));
    }
    if (!l.duplicateOf.empty() && resumo.count(l.duplicateOf) != 0) {
      EXPECT_EQ(titulos, resumo[l.duplicateOf]) << l.path;
    }
  }
  EXPECT_EQ(lidos, 3);
}

TEST_F(Bradesco, RetornoDoIndiceEmDetalhe) {
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret";
  boleto.LerRetorno();
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 7);
  TVozuTitulo* primeiro = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(primeiro->GetNossoNumero(), "00000000009");
  EXPECT_EQ(primeiro->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(primeiro->OcorrenciaOriginal()->Descricao(), "02-Entrada Confirmada");
  EXPECT_EQ(primeiro->DataOcorrencia, EncodeDate(2012, 4, 11));
  EXPECT_EQ(primeiro->Vencimento(), EncodeDate(2012, 4, 12));
  EXPECT_EQ(primeiro->ValorDocumento(), Currency::FromDouble(5));
  ASSERT_FALSE(primeiro->DescricaoMotivoRejeicaoComando.empty());
  EXPECT_EQ(primeiro->DescricaoMotivoRejeicaoComando[0], "00-Ocorrencia aceita");
  TVozuTitulo* segundo = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(segundo->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(boleto.Cedente()->Nome, "COOPERATIVA DE SERVICOS TECNIC");
}

TEST_F(Bradesco, NossoNumeroCompletoVoltaAoTamanho) {
  boleto.LeCedenteRetorno = true;
  boleto.LerNossoNumeroCompleto = true;
  boleto.NomeArqRetorno = kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret";
  boleto.LerRetorno();
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero().size(), 12u);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  // Also when the reader fails: another company's file.
  boleto.LeCedenteRetorno = false;
  boleto.Cedente()->CodigoCedente = "999";
  EXPECT_THROW(boleto.LerRetorno(), EVidoZizave);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
}

TEST_F(Bradesco, Remessa400LidaDeVoltaPorUmRetorno) {
  TVozuTitulo* a = Titulo("09", "2");
  a->NumeroDocumento = "A1";
  TVozuTitulo* b = Titulo("09", "123");
  b->NumeroDocumento = "B2";
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> remessa = Remessa();

  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, std::string(13, '0') + "4466911");
  Por(cabecalho, 47, "CEDENTE DE TESTE");
  Por(cabecalho, 77, "237BRADESCO");
  Por(cabecalho, 95, "010325");
  Por(cabecalho, 395, "000001");
  std::string retorno = cabecalho + "\r\n";
  int sequencia = 1;
  for (const std::string& r : remessa) {
    if (r.empty() || r[0] != '1') continue;
    std::string linha(400, ' ');
    Por(linha, 1, r.substr(0, 37));
    Por(linha, 71, Pos(r, 71, 82));
    Por(linha, 109, "02020325");
    Por(linha, 117, Pos(r, 111, 120));
    Por(linha, 147, Pos(r, 121, 126));
    Por(linha, 153, Pos(r, 127, 139));
    Por(linha, 319, "00");
    Por(linha, 395, ZerosEsquerda(++sequencia, 6));
    retorno += linha + "\r\n";
  }
  retorno += "9" + std::string(393, ' ') + ZerosEsquerda(++sequencia, 6) + "\r\n";

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  lido.Cedente()->CodigoCedente = "4466911";
  lido.Cedente()->SetAgencia("1234");
  lido.Cedente()->SetConta("12345");
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    EXPECT_EQ(recebido->Carteira(), "09");
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  }
}

TEST_F(Bradesco, Remessa240LidaDeVoltaPorUmRetorno) {
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  TVozuTitulo* a = Titulo("09", "2");
  a->NumeroDocumento = "A1";
  TVozuTitulo* b = Titulo("09", "123");
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> remessa = Remessa();
  std::string cabecalho(240, ' ');
  Por(cabecalho, 1, "23700000");
  Por(cabecalho, 143, "201032025");
  std::string retorno = cabecalho + "\r\n";
  for (const std::string& r : remessa) {
    if (r.size() < 14 || r[13] != 'P') continue;
    std::string t(240, ' ');
    Por(t, 1, "23700013");
    Por(t, 14, "T 06");
    Por(t, 38, Pos(r, 38, 40));
    Por(t, 46, Pos(r, 46, 56));
    Por(t, 59, Pos(r, 63, 77));
    Por(t, 74, Pos(r, 78, 85));
    Por(t, 82, Pos(r, 86, 100));
    std::string u(240, '0');
    Por(u, 1, "23700013");
    Por(u, 14, "U 06");
    Por(u, 78, Pos(r, 86, 100));
    Por(u, 138, "02032025");
    retorno += t + "\r\n" + u + "\r\n";
  }
  retorno += "23799999" + std::string(232, ' ') + "\r\n";

  TVidoZizave lido;
  lido.LeCedenteRetorno = true;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 2));
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  }
}

TEST_F(Bradesco, DadosPIXDoRetorno) {
  boleto.Cedente()->Cidade = "Campinas";
  boleto.Cedente()->CEP = "13000000";
  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, std::string(13, '0') + "4466911");
  Por(cabecalho, 77, "237BRADESCO");
  auto detalhe = [](const std::string& nosso) {
    std::string d(400, '0');
    Por(d, 1, "1");
    Por(d, 26, "12340012345");
    Por(d, 71, nosso);
    Por(d, 109, "02");
    return d;
  };
  auto pix = [](const std::string& url, const std::string& txid) {
    std::string l(400, ' ');
    Por(l, 1, "4");
    Por(l, 29, url);
    Por(l, 106, txid);
    return l;
  };
  const std::string texto = cabecalho + "\r\n" + detalhe("00000000001") + "\r\n" + pix("qr.exemplo.com/v2/abc", "TX123") + "\r\n" +
                            detalhe("00000000002") + "\r\n" + pix("", "TX456") + "\r\n" + "9" +
                            std::string(399, ' ') + "\r\n";
  std::istringstream entrada(texto);
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_NE(a->GetQrCode()->emv.find("qr.exemplo.com/v2/abc"), std::string::npos);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->GetQrCode()->emv, "") << "no location: untouched";
}

// The Bradesco remittance of the index: its detail read into a title,
// written again, compared field by field.
TEST_F(Bradesco, RemessaDoIndiceReescrita) {
  const std::vector<std::string> original =
      Linhas(LerArquivo(kCnab + "/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/remessa.txt"));
  ASSERT_EQ(original.size(), 3u);
  const std::string& o = original[1];
  const TLayoutCNAB d = TB::LayoutDetalhe400();
  auto campo = [&](const char* nome) { return LerCampoCNAB(d, nome, o); };
  auto data = [&](const char* nome) {
    const std::string v = campo(nome);
    return EncodeDate(2000 + std::stoi(v.substr(4, 2)), std::stoi(v.substr(2, 2)), std::stoi(v.substr(0, 2)));
  };
  TVozuCedente* c = boleto.Cedente();
  c->SetAgencia(campo("Agencia").substr(1));
  c->SetConta(campo("Conta"));
  c->ContaDigito = campo("ContaDigito");
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira(campo("Carteira"));
  t->SetNossoNumero(campo("NossoNumero"));
  t->SeuNumero = vero::rtl::Trim(campo("SeuNumero"));
  t->NumeroDocumento = vero::rtl::Trim(campo("NumeroDocumento"));
  t->SetVencimento(data("Vencimento"));
  t->DataDocumento = data("DataDocumento");
  t->SetValorDocumento(Currency::FromRaw(std::stoll(campo("ValorDocumento")) * 100));
  t->Instrucao1 = campo("Instrucoes").substr(0, 2);
  t->Instrucao2 = campo("Instrucoes").substr(2, 2);
  t->Sacado()->Pessoa = campo("TipoSacado") == "01" ? TVozuPessoa::pFisica : TVozuPessoa::pJuridica;
  t->Sacado()->CNPJCPF = campo("CNPJCPFSacado");
  t->Sacado()->NomeSacado = vero::rtl::Trim(campo("NomeSacado"));
  t->Sacado()->Logradouro = vero::rtl::Trim(campo("EnderecoSacado"));
  t->Sacado()->Aviso = vero::rtl::Trim(campo("AvisoSacado"));
  t->Sacado()->CEP = campo("CEPSacado");

  std::vector<std::string> nossa{original[0]};
  Banco().MontarDetalheRemessa400(t, nossa);
  ASSERT_EQ(nossa.size(), 2u);
  // Fields the other program fills otherwise, and why.
  const std::map<std::string_view, const char*> diferencas{
      {"Zeros", "the debit-account fields 2-20 go as blanks there, as zeros here"},
      {"CodigoBanco", "63-65 carry the bank number there; ours are zeros for no debit bank"},
      {"BancoCobranca", "140-147 begin with blanks there; every position is a zero here"},
      {"Instrucoes", "the base instruction code gives 9999 unless the remittance code is 31"},
  };
  std::set<std::string_view> diferentes;
  for (const TCampoCNAB& f : d) {
    const std::string deles = LerCampoCNAB(d, f.Nome, o), nosso = LerCampoCNAB(d, f.Nome, nossa[1]);
    if (deles == nosso) continue;
    diferentes.insert(f.Nome);
    EXPECT_TRUE(diferencas.count(f.Nome) != 0) << f.Nome << ": \"" << deles << "\" vs \"" << nosso << "\"";
  }
  for (const auto& [nome, porque] : diferencas) EXPECT_TRUE(diferentes.count(nome) != 0) << nome << " " << porque;
}

}  // namespace
}  // namespace vero::boleto::teste
