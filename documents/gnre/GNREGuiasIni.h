#pragma once
// The keys of the GNRE INI text, one table per section.

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/gnre/GNREClass.h"

namespace vero::documents::gnre::campos_ini {

using T = TTipoIni;

// An absent "id" or name falls back to the key "cnpjcpf" or "nome", else
// stays empty.
inline constexpr TDescricaoCampo<TGNREEmitente> kEmitente[] = {
    CampoIni<TGNREEmitente>("tipo", T::Inteiro, Membro<&TGNREEmitente::tipo>(), "0"),
    CampoIni<TGNREEmitente>("IE", T::Texto, Membro<&TGNREEmitente::IE>()),
    CampoIni<TGNREEmitente>("id|cnpjcpf", T::Texto, Membro<&TGNREEmitente::id>()),
    CampoIni<TGNREEmitente>("RazaoSocial|nome", T::Texto, Membro<&TGNREEmitente::RazaoSocial>()),
    CampoIni<TGNREEmitente>("Endereco", T::Texto, Membro<&TGNREEmitente::Endereco>()),
    CampoIni<TGNREEmitente>("Cidade", T::Texto, Membro<&TGNREEmitente::Cidade>()),
    CampoIni<TGNREEmitente>("UF", T::Texto, Membro<&TGNREEmitente::UF>()),
    CampoIni<TGNREEmitente>("Cep", T::Texto, Membro<&TGNREEmitente::Cep>()),
    CampoIni<TGNREEmitente>("Telefone", T::Texto, Membro<&TGNREEmitente::Telefone>()),
};

inline constexpr TDescricaoCampo<TGNRE> kComplemento[] = {
    CampoIni<TGNRE>("IdentificadorGuia", T::Texto, Membro<&TGNRE::IdentificadorGuia>()),
    CampoIni<TGNRE>("tipoDocOrigem", T::Inteiro, Membro<&TGNRE::tipoDocOrigem>(), "0"),
    CampoIni<TGNRE>("DocOrigem", T::Texto, Membro<&TGNRE::DocOrigem>()),
    CampoIni<TGNRE>("detalhamentoReceita", T::Inteiro, Membro<&TGNRE::detalhamentoReceita>(), "0"),
    CampoIni<TGNRE>("produto", T::Inteiro, Membro<&TGNRE::produto>(), "0"),
};

inline constexpr TDescricaoCampo<TGNRE> kReferencia[] = {
    CampoIni<TGNRE>("tipoGNRe", T::Codigo,
                    Codigo<&TGNRE::tipoGNRe, vkgnreConversaoGNRE::TipoGNREToStr, vkgnreConversaoGNRE::StrToTipoGNRE>(),
                    "0"),
    CampoIni<TGNRE>("convenio", T::Texto, Membro<&TGNRE::convenio>()),
    CampoIni<TGNRE>("receita", T::Inteiro, Membro<&TGNRE::receita>(), "0"),
    CampoIni<TGNRE>("ufFavorecida", T::Texto, Membro<&TGNRE::ufFavorecida>()),
    CampoIni<TGNRE>("dataVencimento", T::Data, Data<&TGNRE::dataVencimento>()),
    CampoIni<TGNRE>("dataPagamento", T::Data, Data<&TGNRE::dataPagamento>()),
    CampoIni<TGNRE>("referenciaAno", T::Inteiro, Aninhado<&TGNRE::referencia, &TReferencia::ano>(), "0"),
    CampoIni<TGNRE>("referenciaMes", T::Texto, Aninhado<&TGNRE::referencia, &TReferencia::mes>()),
    CampoIni<TGNRE>("referenciaParcela", T::Inteiro, Aninhado<&TGNRE::referencia, &TReferencia::parcela>(), "1"),
    CampoIni<TGNRE>("referenciaPeriodo", T::Inteiro, Aninhado<&TGNRE::referencia, &TReferencia::periodo>(), "0"),
    CampoIni<TGNRE>("ValorTotal", T::Numero, Membro<&TGNRE::ValorTotal>()),
    CampoIni<TGNRE>("ValorPrincipal", T::Numero, Membro<&TGNRE::ValorPrincipal>()),
    CampoIni<TGNRE>("ValorFECP", T::Numero, Membro<&TGNRE::ValorFECP>()),
    CampoIni<TGNRE>("TotalFECP", T::Numero, Membro<&TGNRE::TotalFECP>()),
    CampoIni<TGNRE>("MultaFECP", T::Numero, Membro<&TGNRE::MultaFECP>()),
    CampoIni<TGNRE>("JurosFECP", T::Numero, Membro<&TGNRE::JurosFECP>()),
    CampoIni<TGNRE>("AtualMonetFECP", T::Numero, Membro<&TGNRE::AtualMonetFECP>()),
    CampoIni<TGNRE>("MultaICMS", T::Numero, Membro<&TGNRE::MultaICMS>()),
    CampoIni<TGNRE>("JurosICMS", T::Numero, Membro<&TGNRE::JurosICMS>()),
    CampoIni<TGNRE>("AtualMonetICMS", T::Numero, Membro<&TGNRE::AtualMonetICMS>()),
};

inline constexpr TDescricaoCampo<TGNREDestinatario> kDestinatario[] = {
    CampoIni<TGNREDestinatario>("tipo", T::Inteiro, Membro<&TGNREDestinatario::tipo>(), "0"),
    CampoIni<TGNREDestinatario>("ie", T::Texto, Membro<&TGNREDestinatario::ie>()),
    CampoIni<TGNREDestinatario>("id|cnpjcpf", T::Texto, Membro<&TGNREDestinatario::id>()),
    CampoIni<TGNREDestinatario>("razaosocial|nome", T::Texto, Membro<&TGNREDestinatario::razaosocial>()),
    CampoIni<TGNREDestinatario>("cidade", T::Texto, Membro<&TGNREDestinatario::cidade>()),
};

}  // namespace vero::documents::gnre::campos_ini
