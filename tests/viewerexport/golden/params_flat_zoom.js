VexoraViewerParams = {
"vexoraViewer": {
"control": {
        "mousemode": "drag",
        "touchmode": "drag"
    },
"data": {
        "id": "globalData",
        "messageBoxStyle": "min-width: 25%; text-shadow: none; line-height: 100%; color:#ffffff; font-family: Arial,Helvetica,Sans-Serif; font-size: 15px; font-weight: 100; text-align:left; box-shadow: 4px 4px 1px 0px rgba(0,0,0,0.33);background: rgba(0,0,0,0.66);"
    },
"include": [
        {
            "src": "zoom_controls.js"
        }
    ],
"node": {
	"autoplay": {
	        "restart": 5,
	        "status": "on",
	        "x": 0.02,
	        "y": 0.5,
	        "zoom": 1
	    },
	"camera": {
	        "maxpan": 60,
	        "maxtilt": 40,
	        "minpan": -60,
	        "mintilt": -40
	    },
	"hotspot": [
	        {
	            "bitmap": "vxp_marker.png",
	            "bitmapscale": "1.0;1.1",
	            "bitmaptype": "floating",
	            "opacity": "1.00;0.75",
	            "position": "0.2500,0.7500",
	            "unit": "norm"
	        }
	    ],
	"hotspots": {
	        "visible": true
	    },
	"id": "zoom",
	"image":{"levels":1,"preview":"zoom_tiles/zoom_thumb.jpg"},
	"view": {
	        "mode": "fitInWindow"
	    }
},
"version": "4.1"
}
}