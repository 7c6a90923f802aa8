// The report form's value recipes, byte for byte: each layout's report is
// laid out for one fully filled title and its controls are read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boleto/report/ZovoVidadaVOFortes.h"
#include "boleto/report/ZovoVidadaVOFortesFr.h"
#include "boleto/tests/core/BancoTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

struct CasoValor {
  TZovaVezEduZur layout;
  const char* controle;
  const char* esperado;
};

const CasoValor kValores[] = {
    {TZovaVezEduZur::lPadrao, "txtNumeroBanco3", "341-0"},
    {TZovaVezEduZur::lPadrao, "txtNomeCedente3", "Cedente de Teste - CNPJ: 11.222.333/0001-81"},
    {TZovaVezEduZur::lPadrao, "txtEndCedente1",
     "Rua das Palmeiras,100 Sala 2 Centro, São Paulo/SP 01001000 Fone: 4133334444"},
    {TZovaVezEduZur::lPadrao, "txtValorDocumento3", "1.150,25"},
    {TZovaVezEduZur::lPadrao, "txtDataVencimento3", "10/03/2025"},
    {TZovaVezEduZur::lPadrao, "txtDataProcessamento3", "02/02/2025"},
    {TZovaVezEduZur::lPadrao, "txtEndPagador3", "Avenida Brasil 55 Casa - Bairro Alto, Curitiba / PR - 80000000"},
    {TZovaVezEduZur::lPadrao, "txtCpfCnpjPagador3", "123.456.789-09"},
    {TZovaVezEduZur::lPadrao, "txtNomeSacadorAval3", "Avalista Exemplo - CNPJ:  11.222.333/0001-81"},
    {TZovaVezEduZur::lPadrao, "txtEndSacadorAval3", "Rua Um 1  - Vila, Londrina / PR - 86000000"},
    {TZovaVezEduZur::lPadrao, "txtEspecie3", "R$"},
    {TZovaVezEduZur::lPadrao, "txtInstrucoes3", "Primeira linha\nSegunda linha"},
    {TZovaVezEduZur::lPadraoPIX, "txtValorPix", "R$ 1.150,25"},
    {TZovaVezEduZur::lPadraoPIX, "txtCedentePix", "CEDENTE DE TESTE"},
    {TZovaVezEduZur::lPadraoPIX, "txtEnderecoPIX", "Rua das Palmeiras 100 Sala 2  CEP: 01001000,  Centro, São Paulo SP"},
    {TZovaVezEduZur::lPadraoEntrega, "txtValorDocumento4", "1.150,25"},
    {TZovaVezEduZur::lPadraoEntrega, "txtEspecie4", "R$"},
    {TZovaVezEduZur::lPadraoEntrega2, "rlmCedente5",
     "Cedente de Teste - CNPJ: 11.222.333/0001-81\nRua das Palmeiras 100 - Sala 2 Centro, São Paulo / SP - 01001000"},
    {TZovaVezEduZur::lPadraoEntrega2, "rlmPagador5",
     "Pagador Número 1 - CPF: 123.456.789-09\nAvenida Brasil 55 Casa - Bairro Alto, Curitiba / PR - 80000000"},
    {TZovaVezEduZur::lCarne, "txtParcela", "002 /"},
    {TZovaVezEduZur::lCarne, "txtTotPar", "012"},
    {TZovaVezEduZur::lCarne, "mmEndSacadoCarne", "Avenida Brasil,55, Casa, Bairro Alto, Curitiba- PR- 80000000"},
    {TZovaVezEduZur::lCarne, "memoEndCedenteCarne",
     "Beneficiário: Cedente de Teste - Rua das Palmeiras 100 Sala 2 Centro São Paulo SP 01001000 CNPJ: "
     "11.222.333/0001-81"},
    {TZovaVezEduZur::lCarne, "txtCPF", "CPF/CNPJ: 123.456.789-09"},
    {TZovaVezEduZur::lCarne, "mmNomeSacadorAval4",
     "Avalista Exemplo - CNPJ:  11.222.333/0001-81 Rua Um 1  - Vila, Londrina / PR - 86000000"},
    {TZovaVezEduZur::lReciboTopo, "txtValorDocumentoRecTop", "1.150,25"},
    {TZovaVezEduZur::lReciboTopo, "txtEnderecoSacadoRecTop1", "Avenida Brasil 55 Casa Bairro Alto"},
    {TZovaVezEduZur::lReciboTopo, "txtCidadeSacadoRecTop1", "80000000 Curitiba PR"},
    {TZovaVezEduZur::lReciboTopo, "txtEndCedenteRecTop1", "Rua das Palmeiras 100 Sala 2 Centro São Paulo SP 01001000"},
    {TZovaVezEduZur::lCarneA5, "txtAceite2CA5", "N"},
    {TZovaVezEduZur::lCarneA5, "txtEnderecoCedente2CA5",
     "Rua das Palmeiras,100 Sala 2 Centro, São Paulo/SP 01001000 Fone: 4133334444"},
    {TZovaVezEduZur::lCarneA5, "txtLogradouro2CA5", "Rua Um 1  - Vila, Londrina / PR - 86000000"},
    {TZovaVezEduZur::lTermica80mm, "lTerMemoCedente",
     "Cedente de Teste - CNPJ: 11.222.333/0001-81 Rua das Palmeiras 100 Sala 2 Centro São Paulo SP 01001000"},
    {TZovaVezEduZur::lTermica80mm, "lTertxtParcela", "002 /"},
    {TZovaVezEduZur::lTermica80mm, "ltertxtValorDocumento2", "1.150,25"},
    {TZovaVezEduZur::lFaturaDetal, "txtEnderecoSacadoTopDet", "Avenida Brasil 55Casa"},
    {TZovaVezEduZur::lFaturaDetal, "txtValorDocumentoTopDet", "R$ 1.150,25"},
    {TZovaVezEduZur::lFaturaDetal, "txtCidadeCedenteTopDet", "CEP: 01001000, Centro, São Paulo - SP"},
    {TZovaVezEduZur::lFaturaDetal, "txtNomePagadorRecPagDet", "Pagador Número 1  CPF: 123.456.789-09"},
    {TZovaVezEduZur::lFaturaDetal, "txtEndCedenteRecPagDet",
     "Rua das Palmeiras 100 Sala 2  CEP: 01001000,  Centro, São Paulo SP"},
    {TZovaVezEduZur::lFaturaDetal, "txtEndCedenteDet",
     "Rua das Palmeiras 100 Sala 2 CEP: 01001000, Centro, São Paulo SP"},
    {TZovaVezEduZur::lFaturaDetal, "txtDetalhamento", "Item 1\nItem 2"},
    {TZovaVezEduZur::lPrestaServicos, "txtNomeSacadoTopServicos", "Pagador Número 1  CPF: 123.456.789-09"},
    {TZovaVezEduZur::lPrestaServicos, "txtValorDocumentoTopServicos", "1.150,25"},
    {TZovaVezEduZur::lPrestaServicos, "txtInstrucoesServicos", "Primeira linha\nSegunda linha\nTerceira"},
};

class ValoresDoFormulario : public ::testing::TestWithParam<CasoValor> {
 protected:
  void SetUp() override {
    boleto.Banco()->SubstituirBancoClass(std::make_unique<TBancoTeste>(boleto.Banco(), 341, "1750000001234567890123456"));
    PreencherCedente(boleto);
    TVozuCedente* c = boleto.Cedente();
    c->SetCNPJCPF("11222333000181");
    c->Logradouro = "Rua das Palmeiras";
    c->NumeroRes = "100";
    c->Complemento = "Sala 2";
    c->Bairro = "Centro";
    c->Cidade = "São Paulo";
    c->UF = "SP";
    c->CEP = "01001000";
    c->Telefone = "4133334444";
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(1150.25));
    t->DataDocumento = EncodeDate(2025, 2, 1);
    t->DataProcessamento = EncodeDate(2025, 2, 2);
    t->NumeroDocumento = "NF1000";
    t->SetNossoNumero("500");
    t->SetTotalParcelas(12);
    t->SetParcela(2);
    t->Mensagem = {"Primeira linha", "Segunda linha"};
    t->Instrucao3 = "Terceira";
    t->Detalhamento = {"Item 1", "Item 2"};
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Pagador Número 1";
    s->CNPJCPF = "12345678909";
    s->Logradouro = "Avenida Brasil";
    s->Numero = "55";
    s->Complemento = "Casa";
    s->Bairro = "Bairro Alto";
    s->Cidade = "Curitiba";
    s->UF = "PR";
    s->CEP = "80000000";
    TVozuSacadoAvalista* a = s->SacadoAvalista();
    a->NomeAvalista = "Avalista Exemplo";
    a->Pessoa = TVozuPessoa::pJuridica;
    a->CNPJCPF = "11222333000181";
    a->Logradouro = "Rua Um";
    a->Numero = "1";
    a->Bairro = "Vila";
    a->Cidade = "Londrina";
    a->UF = "PR";
    a->CEP = "86000000";
    boleto.ImprimirMensagemPadrao = false;
    impressora.SetVidoZizave(&boleto);
  }

  TVidoZizave boleto;
  TZovoVidadaVOFortes impressora;
};

TEST_P(ValoresDoFormulario, ControleRecebeOValor) {
  const CasoValor& caso = GetParam();
  impressora.LayOut = caso.layout;
  TZovoVidadaVOFortesFr form(&impressora);
  form.RelatorioDoLayout(caso.layout).Prepare();
  EXPECT_EQ(form.TextoDe(caso.controle), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(Receitas, ValoresDoFormulario, ::testing::ValuesIn(kValores), [](const auto& info) {
  return std::string(info.param.controle) + "_" + std::to_string(static_cast<int>(info.param.layout));
});

// Without a due date the receipt and the ficha leave it blank while the
// delivery receipt writes the zero date; without a guarantor its lines stay
// empty; a payer of 14 characters is a CNPJ.
TEST_F(ValoresDoFormulario, VencimentoZeroSemAvalistaECNPJ) {
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  t->SetVencimento(0);
  t->Sacado()->SacadoAvalista()->NomeAvalista.clear();
  t->Sacado()->CNPJCPF = "11222333000181";
  impressora.LayOut = TZovaVezEduZur::lPadraoEntrega;
  {
    TZovoVidadaVOFortesFr form(&impressora);
    form.LayoutBoleto.Prepare();
    EXPECT_EQ(form.TextoDe("txtDataVencimento2"), "");
    EXPECT_EQ(form.TextoDe("txtDataVencimento3"), "");
    EXPECT_EQ(form.TextoDe("txtDataVencimento4"), "30/12/1899");
    EXPECT_EQ(form.TextoDe("txtNomeSacadorAval3"), "");
    EXPECT_EQ(form.TextoDe("txtEndSacadorAval3"), "");
  }
  impressora.LayOut = TZovaVezEduZur::lPadraoEntrega2;
  TZovoVidadaVOFortesFr form(&impressora);
  form.LayoutBoleto.Prepare();
  const std::string pagador = form.TextoDe("rlmPagador5");
  EXPECT_EQ(pagador.substr(0, pagador.find('\n')), "Pagador Número 1 - CNPJ: 11.222.333/0001-81");
}

// The invoice receipt's address prints smaller past 73 characters.
TEST_F(ValoresDoFormulario, EnderecoLongoEmFonteMenor) {
  impressora.LayOut = TZovaVezEduZur::lFaturaDetal;
  for (const auto& [complemento, tamanho] : {std::pair{std::string("Sala 2"), 9.0}, {std::string(20, 'x'), 8.0}}) {
    boleto.Cedente()->Complemento = complemento;
    TZovoVidadaVOFortesFr form(&impressora);
    form.LayoutFaturaDetal.Prepare();
    EXPECT_DOUBLE_EQ(form.Como<vero::documents::report::TRLLabel>("txtEndCedenteRecPagDet").Font.Size, tamanho)
        << form.TextoDe("txtEndCedenteRecPagDet").size();
  }
}

// A new scale resizes the form's bands, controls and fonts by its ratio to
// the 96 pixels an inch of the design; off, the design stays.
TEST_F(ValoresDoFormulario, EscalaDoFormulario) {
  auto altura = [&](bool alterar, int escala) {
    impressora.AlterarEscalaPadrao = alterar;
    impressora.NovaEscala = escala;
    TZovoVidadaVOFortesFr form(&impressora);
    const auto& banda = dynamic_cast<const vero::documents::report::TRLBand&>(*form.LayoutBoleto.Bands()[3]);
    return std::pair{banda.Height, form.Como<vero::documents::report::TRLLabel>("txtNumeroBanco2").Font.Size};
  };
  EXPECT_EQ(altura(false, 48), std::pair(425.0, 22.5));
  EXPECT_EQ(altura(true, 96), std::pair(425.0, 22.5));
  EXPECT_EQ(altura(true, 48), std::pair(212.5, 11.25));
}

}  // namespace
}  // namespace vero::boleto::teste
