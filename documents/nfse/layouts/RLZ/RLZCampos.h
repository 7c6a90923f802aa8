/*
 * Maps the note onto the flat RLZ document: each row names an element, its alert code, format,
 * length range and whether it is required (1) or left out when empty (0), and ends in a lambda or
 * member pointer that fetches the value. TNFSeW_RLZ runs kNotaAntes, adds the access key, runs
 * kNotaDepois, then appends the groups built from kServico and kTomador. Row order is therefore
 * output order, and moving a row moves its element. The reader does not use these tables but looks
 * its elements up by name, so a renamed element here changes nothing there.
 */
#pragma once
// The element tables of the RLZ flat layout, in document order: the
// children of "nota", one "servico" of "servicos" per item, and "tomador".

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::rlz {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// The note's root children before "servicos" (the access key comes from
// the writer, not the note: its row has no member and is written apart).
inline constexpr TDescricaoCampo<TNFSe> kNotaAntes[] = {
    {"cpfcnpj", "#1", F::fcTexto, 11, 14, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(fnd::OnlyNumber(n.Prestador.IdentificacaoPrestador.CNPJCPF)); }),
     ""},
    {"inscricao", "#1", F::fcTexto, 1, 20, 1, {},
     Escrito<TNFSe>(
         [](const TNFSe& n) { return TVariant(fnd::OnlyNumber(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal)); }),
     ""},
};

// These rows follow the access key and close the simple fields of the root. "modelo" and
// "situacao" are fixed texts that ignore the note; "Emitida" is also the text the reader turns
// into the normal status. The issuer's CEP goes out as stored, while the document numbers in
// kNotaAntes are cut down to digits. The note's own rate is optional and has four decimals,
// against two for the item rate in kServico.
inline constexpr TDescricaoCampo<TNFSe> kNotaDepois[] = {
    {"cep", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.Prestador.Endereco.CEP); }),
     ""},
    {"data", "#1", F::fcData, 1, 10, 1, {}, Escrito<TNFSe>([](const TNFSe& n) { return TVariant::DataHora(n.DataEmissao); }),
     ""},
    {"modelo", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<TNFSe>([](const TNFSe&) { return TVariant("Eletronica"); }), ""},
    {"serie", "#1", F::fcTexto, 1, 5, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.IdentificacaoRps.Serie); }), ""},
    // Never filled, so never written.
    {"fatura", "#1", F::fcTexto, 1, 10, 0, {}, Escrito<TNFSe>([](const TNFSe&) { return TVariant(""); }), ""},
    {"orcamento", "#1", F::fcTexto, 1, 10, 0, {}, Escrito<TNFSe>([](const TNFSe&) { return TVariant(""); }), ""},
    {"vencimento", "#1", F::fcData, 1, 10, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant::DataHora(n.Vencimento); }), ""},
    {"pis", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.Servico.Valores.ValorPis); }), ""},
    {"csll", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.Servico.Valores.ValorCsll); }), ""},
    {"cofins", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.Servico.Valores.ValorCofins); }), ""},
    {"irff", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.Servico.Valores.ValorIr); }), ""},
    {"situacao", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<TNFSe>([](const TNFSe&) { return TVariant("Emitida"); }), ""},
    {"optante", "#1", F::fcTexto, 1, 3, 1, {},
     Escrito<TNFSe>([](const TNFSe& n) {
       // Only snSim gives "Sim"; every other value of the option gives "Nao", so the required
       // element always has a text, and both texts fit the limit of three characters.
       return TVariant(n.OptanteSimplesNacional == TnfseSimNao::snSim ? "Sim" : "Nao");
     }),
     ""},
    {"aliquota", "#1", F::fcDecimal4, 1, 6, 0, {},
     Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.Servico.Valores.Aliquota); }), ""},
    {"texto", "#1", F::fcTexto, 1, 3200, 0, {}, Escrito<TNFSe>([](const TNFSe& n) { return TVariant(n.OutrasInformacoes); }),
     ""},
};

using I = TItemServicoCollectionItem;
// Run once per item. Membro binds the field directly, so values go out without any clean-up: the
// service code must already fit five characters. The total is not worked out from quantity and
// unit value; whoever fills the item must set ValorTotal. "deducao" carries the unconditional
// discount, and the reader puts it back in the same field. Rate, INSS and total are optional, the
// other five are required.
inline constexpr TDescricaoCampo<I> kServico[] = {
    {"quantidade", "#1", F::fcDecimal2, 1, 18, 1, {}, Membro<&I::Quantidade>(), ""},
    {"atividade", "#1", F::fcTexto, 1, 320, 1, {}, Membro<&I::Descricao>(), ""},
    {"valor", "#1", F::fcDecimal2, 1, 18, 1, {}, Membro<&I::ValorUnitario>(), ""},
    {"deducao", "#1", F::fcDecimal2, 1, 18, 1, {}, Membro<&I::DescontoIncondicionado>(), ""},
    {"codigoservico", "#1", F::fcTexto, 1, 5, 1, {}, Membro<&I::ItemListaServico>(), ""},
    {"aliquota", "#1", F::fcDecimal2, 1, 6, 0, {}, Membro<&I::Aliquota>(), ""},
    {"inss", "#1", F::fcDecimal2, 1, 18, 0, {}, Membro<&I::ValorINSS>(), ""},
    {"total", "#1", F::fcDecimal2, 1, 18, 0, {}, Membro<&I::ValorTotal>(), ""},
};

using T = TDadosTomador;
// Alert code "#2" tells the taker's problems apart from those of the root and the items, which use
// "#1". "cidade" is written as the city name, whereas the reader expects a city code in the
// element of that name, so one mapping cannot serve both directions. OnlyNumber strips punctuation
// before the length check: "12.345.678/0001-95" becomes 14 digits, the upper limit, and a
// formatted CPF becomes 11, the lower one. The CEP is not stripped, and its limit of ten leaves
// room for separators.
inline constexpr TDescricaoCampo<T> kTomador[] = {
    {"endereco", "#2", F::fcTexto, 1, 40, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Endereco); }), ""},
    {"numero", "#2", F::fcTexto, 1, 10, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Numero); }), ""},
    {"complemento", "#2", F::fcTexto, 1, 20, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Complemento); }),
     ""},
    {"bairro", "#2", F::fcTexto, 1, 40, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Bairro); }), ""},
    {"cep", "#2", F::fcTexto, 1, 10, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.CEP); }), ""},
    {"cidade", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.xMunicipio); }), ""},
    {"uf", "#2", F::fcTexto, 1, 2, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.UF); }), ""},
    {"nome", "#2", F::fcTexto, 1, 80, 1, {}, Membro<&T::RazaoSocial>(), ""},
    {"nomefantasia", "#2", F::fcTexto, 1, 40, 0, {}, Membro<&T::NomeFantasia>(), ""},
    {"inscricao", "#2", F::fcTexto, 1, 20, 0, {},
     Escrito<T>([](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoMunicipal); }), ""},
    {"cpfcnpj", "#2", F::fcTexto, 11, 14, 1, {},
     Escrito<T>([](const T& t) { return TVariant(fnd::OnlyNumber(t.IdentificacaoTomador.CNPJCPF)); }), ""},
    {"rgie", "#2", F::fcTexto, 1, 20, 0, {},
     Escrito<T>([](const T& t) { return TVariant(fnd::OnlyNumber(t.IdentificacaoTomador.InscricaoEstadual)); }), ""},
    {"email", "#2", F::fcTexto, 1, 40, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Contato.Email); }), ""},
    {"ddd", "#2", F::fcTexto, 1, 2, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Contato.DDD); }), ""},
    {"fone", "#2", F::fcTexto, 1, 8, 0, {},
     Escrito<T>([](const T& t) { return TVariant(fnd::OnlyNumber(t.Contato.Telefone)); }), ""},
};

}  // namespace vero::documents::nfse::rlz
