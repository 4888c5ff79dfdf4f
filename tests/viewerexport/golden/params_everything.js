VexoraViewerParams = {
"vexoraViewer": {
"control": {
        "enablevrcontroller": true,
        "mousemode": "move",
        "touchmode": "drag",
        "vrdisplay": "splitscreen",
        "zoomtocursor": false
    },
"data": {
        "id": "globalData",
        "infoTextBox": {
            "align": "center",
            "captureMouse": true,
            "checkHover": true,
            "id": "infobox",
            "maxwidth": "66%",
            "onclick": "function(){ this.viewer.action('hideMessage'); } ",
            "style": "min-width: 25%; text-shadow: none; line-height: 100%; color:#000; font-family: Arial,Helvetica,Sans-Serif; font-size: 15px; font-weight: 400; text-align:left; border-radius: 3px; border: rgba(0,0,0,0.66) solid 1px; box-shadow: 2px 2px 3px 0px rgba(0,0,0,0.66);background: rgba(255,255,255,0.75);",
            "text": "<div style='padding: 16px;'><p>Info &amp; <a href='x.html'>more</a></p></div>",
            "xoff": 0,
            "yoff": -30
        },
        "messageBoxStyle": "min-width: 25%; text-shadow: none; line-height: 100%; color:#000; font-family: Arial,Helvetica,Sans-Serif; font-size: 15px; font-weight: 400; text-align:left; border-radius: 3px; border: rgba(0,0,0,0.66) solid 1px; box-shadow: 2px 2px 3px 0px rgba(0,0,0,0.66);background: rgba(255,255,255,0.75);"
    },
"include": [
        {
            "src": "pano_controls.js"
        },
        {
            "src": "vexoViewerGallery.js"
        }
    ],
"logo": {
        "href": "https://example.org/?a=1&b=2",
        "src": "logo.png",
        "style": "max-width: 80%;",
        "target": "_blank"
    },
"node": {
	"audio": {
	        "autoplay": false,
	        "id": "lAudio",
	        "loop": true,
	        "src": "sound.mp3"
	    },
	"autoplay": {
	        "pan": 2,
	        "restart": 5,
	        "status": "on",
	        "tilt": -1.5,
	        "zoom": 1
	    },
	"camera": {
	        "maxhfov": 120,
	        "maxpan": 360,
	        "maxtilt": 90,
	        "minhfov": 5.5,
	        "minpan": 0,
	        "mintilt": -90
	    },
	"hotspot": [
	        {
	            "bitmap": "vxp_marker.png",
	            "bitmapscale": "1.0;1.1",
	            "bitmaptype": "floating",
	            "href": "tour/b.js",
	            "opacity": "0.90;1.00",
	            "position": "180.0000,0.0000",
	            "target": "myself",
	            "textbox": {
	                "align": "top",
	                "style": "color:#ffffff; font-family: Arial, Helvetica, sans-serif; font-size: 12px; font-weight: normal; text-align:center; display: inline;",
	                "text": "Weiter →"
	            },
	            "transition": "blend,2",
	            "unit": "deg"
	        },
	        {
	            "bitmap": "info.png",
	            "bitmaptype": "embedded",
	            "embeddedwidth": 45,
	            "href": "javascript:",
	            "hsinfo": {
	                "align": "center",
	                "captureMouse": true,
	                "checkHover": true,
	                "id": "hsinfo2",
	                "maxwidth": "66%",
	                "onclick": "function(){ this.viewer.action('hideMessage'); } ",
	                "style": "min-width: 25%; text-shadow: none; line-height: 100%; color:#000; font-family: Arial,Helvetica,Sans-Serif; font-size: 15px; font-weight: 400; text-align:left; border-radius: 3px; border: rgba(0,0,0,0.66) solid 1px; box-shadow: 2px 2px 3px 0px rgba(0,0,0,0.66);background: rgba(255,255,255,0.75);",
	                "text": "<div style='padding: 16px;'><b>Café</b></div>",
	                "xoff": 0,
	                "yoff": -30
	            },
	            "onclick": "function(){ this.viewer.action('toggleMessage',this.hsinfo); }",
	            "opacity": "0.50;0.80",
	            "position": "45.0000,0.0000",
	            "rotate": 10,
	            "unit": "deg"
	        },
	        {
	            "animation": {
	                "delay": 0.5,
	                "duration": 2,
	                "frames": 6,
	                "height": 48,
	                "width": 32
	            },
	            "bitmap": "anim.gif",
	            "bitmapscale": "1.0",
	            "bitmaptype": "floating",
	            "opacity": "1.00;1.00",
	            "position": "0.0000,90.0000",
	            "unit": "deg"
	        }
	    ],
	"hotspots": {
	        "visible": true
	    },
	"id": "pano",
	"image":{"levels":1,"preview":"pano_tiles/pano_thumb.jpg"},
	"lensflare": [
	        {
	            "brightening": 1,
	            "pan": 270,
	            "scale": 1,
	            "tilt": -45,
	            "type": 2
	        }
	    ],
	"location": {
	        "heading": 12.5,
	        "lat": 48.5,
	        "lon": 9.25
	    },
	"textbox": [
	        {
	            "align": "top",
	            "style": " color:#ffffff; font-family: Arial,Helvetica,sans-serif; text-shadow: 0px 0px 3.8px #102030, 0px 0px 2.5px #102030, 0px 0px 1.7px #102030; font-size: 12px; font-weight: bold; text-align:center;",
	            "text": "Say \"hi\" & </script>\t😀",
	            "yoff": "4px"
	        }
	    ],
	"view": {
	        "hfov": 75,
	        "pan": 10,
	        "shortdescription": "Über den Dächern",
	        "tilt": -5
	    }
},
"version": "4.1"
}
}